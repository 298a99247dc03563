/*
 * Settles a price by its type alone: the two purchase methods succeed exactly when they are given
 * a `VoidPrice`, and neither reads nor changes any state.
 */
#pragma once

#include <stdexcept>
#include <string_view>

#include "Engine/Core/BasesOf.h"
#include "Engine/Serialization/ISerializable.h"
#include "Purchases/Basics/IPriceHandler.h"
#include "Purchases/Basics/VoidPrice.h"

namespace Implementations::Purchases {

/// Free prices: always payable, nothing is paid.
class VoidPriceHandler : public Services::Purchases::PriceHandler<VoidPrice>, public Engine::ISerializable {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Purchases.VoidPriceHandler, Game";
  using RegisteredBases =
      Engine::BasesOf<VoidPriceHandler, Engine::ISerializable, Services::Purchases::IPriceHandler>;

  /// Throws `std::logic_error`: a free price has no status.
  std::shared_ptr<Services::Purchases::IPriceStatus> GetPriceStatus(
      const std::shared_ptr<Services::Purchases::IPrice>&) override {
    throw std::logic_error("VoidPriceHandler: a free price has no status");
  }
  // A null price gives false as well, because `dynamic_cast` on a null pointer yields null; a
  // price of another type is likewise refused without an exception.
  Engine::Task<bool> CanPurchase(std::shared_ptr<Services::Purchases::IPrice> price) override {
    co_return dynamic_cast<const VoidPrice*>(price.get()) != nullptr;
  }
  // Repeats the type test, so a caller that skipped `CanPurchase` still gets false for another
  // kind of price.
  Engine::Task<bool> TryPurchase(std::shared_ptr<Services::Purchases::IPrice> price) override {
    co_return dynamic_cast<const VoidPrice*>(price.get()) != nullptr;
  }
  void Serialize(Engine::JsonArchive&) override {}
};

}  // namespace Implementations::Purchases
