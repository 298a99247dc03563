#pragma once

#include <memory>
#include <string_view>
#include <typeindex>

#include "Engine/Core/BasesOf.h"
#include "Engine/Tasks/Task.h"
#include "Purchases/Basics/IPrice.h"

namespace Services::Purchases {

/// Grants the prices of one class. Handlers are listed in the purchases installer.
class IPriceHandler {
 public:
  static constexpr std::string_view kTypeName = "Services.Purchases.IPriceHandler, Game";
  using RegisteredBases = Engine::BasesOf<IPriceHandler>;

  virtual ~IPriceHandler() = default;
  /// The price class this handler serves.
  virtual std::type_index PriceType() const = 0;
  /// Called once, in list order, when the service is built.
  virtual void Initialize() {}
  /// What the handler can tell about the price, or null.
  virtual std::shared_ptr<IPriceStatus> GetPriceStatus(const std::shared_ptr<IPrice>& price) = 0;
  /// Whether the price could be paid now.
  virtual Engine::Task<bool> CanPurchase(std::shared_ptr<IPrice> price) = 0;
  /// Pays the price; true only when it was paid.
  virtual Engine::Task<bool> TryPurchase(std::shared_ptr<IPrice> price) = 0;
};

/// The base of a handler for the price class T.
template <class T>
class PriceHandler : public IPriceHandler {
 public:
  std::type_index PriceType() const final { return typeid(T); }
};

}  // namespace Services::Purchases
