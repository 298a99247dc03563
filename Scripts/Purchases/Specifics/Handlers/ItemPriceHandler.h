#pragma once

#include <string_view>

#include "Engine/Core/BasesOf.h"
#include "Engine/Injection/Injectable.h"
#include "Engine/Serialization/ISerializable.h"
#include "Inventories/Basics/InventoriesManager.h"
#include "Purchases/Basics/IPriceHandler.h"
#include "Purchases/Basics/ItemPrice.h"

namespace Implementations::Purchases {

/// Pays item prices (and upgrade prices, through routing) from the first entry of the
/// kind in the default inventory. A negative amount is refused: it would pay the player.
class ItemPriceHandler : public Services::Purchases::PriceHandler<ItemPrice>,
                         public Engine::ISerializable,
                         public Engine::Injectable<ItemPriceHandler> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Purchases.ItemPriceHandler, Game";
  using RegisteredBases =
      Engine::BasesOf<ItemPriceHandler, Engine::ISerializable, Services::Purchases::IPriceHandler>;

  void Construct(Inventories::InventoriesManager& inventoriesManager) { _inventoriesManager = &inventoriesManager; }

  std::shared_ptr<Services::Purchases::IPriceStatus> GetPriceStatus(
      const std::shared_ptr<Services::Purchases::IPrice>&) override {
    return nullptr;
  }
  Engine::Task<bool> CanPurchase(std::shared_ptr<Services::Purchases::IPrice> price) override;
  Engine::Task<bool> TryPurchase(std::shared_ptr<Services::Purchases::IPrice> price) override;
  void Serialize(Engine::JsonArchive&) override {}

 private:
  Inventories::InventoriesManager* _inventoriesManager = nullptr;
};

}  // namespace Implementations::Purchases
