#pragma once

#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

#include "Engine/Core/TypeRegistry.h"
#include "Purchases/Basics/IPriceHandler.h"
#include "Purchases/Basics/IPurchasesService.h"

namespace Services::Purchases {

/// The purchases service: one handler per price class, in list order. A price of a class
/// without a handler of its own goes to the handler of the first class in the map that is
/// a proper base class of it (interfaces do not count); its class is then stored at the
/// end of the map with that handler, so its next lookup is direct.
class PurchasesService : public IPurchasesService {
 public:
  /// Adds every handler under its class and initialises it, in order. A second handler for
  /// one class throws `std::invalid_argument` (the handlers before it stay initialised).
  void Construct(std::vector<std::shared_ptr<IPriceHandler>> handlers);
  /// Uses `registry` for the base classes of prices (the program's registry by default).
  void SetRegistry(const Engine::TypeRegistry& registry) { _registry = &registry; }

  std::shared_ptr<IPriceStatus> GetPriceStatus(const std::shared_ptr<IPrice>& price) override;
  Engine::Task<bool> CanPurchase(std::shared_ptr<IPrice> price) override;
  Engine::Task<bool> TryPurchase(std::shared_ptr<IPrice> price) override;

  /// The handler for the price's class, or null. Caches a base-class match.
  std::shared_ptr<IPriceHandler> GetPriceHandler(const IPrice& price);
  /// The classes in the map, registered ones first, then cached ones.
  std::size_t MapSize() const { return _priceHandlers.size(); }

 private:
  std::vector<std::pair<std::type_index, std::shared_ptr<IPriceHandler>>> _priceHandlers;
  const Engine::TypeRegistry* _registry = &Engine::TypeRegistry::Instance();
};

}  // namespace Services::Purchases
