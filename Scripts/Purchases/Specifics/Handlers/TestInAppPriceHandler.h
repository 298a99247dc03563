#pragma once

#include <stdexcept>
#include <string_view>

#include "Engine/Core/BasesOf.h"
#include "Engine/Serialization/ISerializable.h"
#include "Purchases/Basics/IPriceHandler.h"
#include "Purchases/Basics/InAppPrice.h"

namespace Implementations::Purchases {

/// The handler of store purchases while the game has no store connection: it refuses
/// every one, with a log line naming the product, so nothing bought with real money is
/// ever granted unpaid. A handler with a real store takes its place in the list.
class TestInAppPriceHandler : public Services::Purchases::PriceHandler<InAppPrice>, public Engine::ISerializable {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Purchases.TestInAppPriceHandler, Game";
  using RegisteredBases =
      Engine::BasesOf<TestInAppPriceHandler, Engine::ISerializable, Services::Purchases::IPriceHandler>;

  /// Throws `std::logic_error`: store prices have no status here.
  std::shared_ptr<Services::Purchases::IPriceStatus> GetPriceStatus(
      const std::shared_ptr<Services::Purchases::IPrice>&) override {
    throw std::logic_error("TestInAppPriceHandler: store prices have no status without a store");
  }
  /// False: without a store nothing can be paid.
  Engine::Task<bool> CanPurchase(std::shared_ptr<Services::Purchases::IPrice>) override { co_return false; }
  /// False, logged: without a store nothing is paid, so nothing may be granted.
  Engine::Task<bool> TryPurchase(std::shared_ptr<Services::Purchases::IPrice> price) override;
  void Serialize(Engine::JsonArchive&) override {}
};

}  // namespace Implementations::Purchases
