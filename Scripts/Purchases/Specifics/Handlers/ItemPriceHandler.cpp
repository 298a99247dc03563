/*
 * Checks and pays prices counted in inventory items. Both operations validate the price, look up
 * the item by its data id and compare the amount held with the amount asked. A successful check
 * reserves nothing, so the payment repeats it before removing the items.
 */
#include "Purchases/Specifics/Handlers/ItemPriceHandler.h"

#include "Engine/Core/Log.h"
#include "Inventories/Basics/InventoriesManager.h"

namespace Implementations::Purchases {
namespace {

// Gives null for a null price, another price class or a negative amount, and logs just the last
// case. An UpgradePrice passes with its stored amount.
const ItemPrice* Valid(const std::shared_ptr<Services::Purchases::IPrice>& price) {
  const auto* itemPrice = dynamic_cast<const ItemPrice*>(price.get());
  if (itemPrice && itemPrice->Amount() < 0) {
    Engine::Log::Error("Refused the price of {} \"{}\": a price cannot be negative", itemPrice->Amount(),
                       itemPrice->ItemId());
    return nullptr;
  }
  return itemPrice;
}

}  // namespace

Engine::Task<bool> ItemPriceHandler::CanPurchase(std::shared_ptr<Services::Purchases::IPrice> price) {
  const ItemPrice* itemPrice = Valid(price);
  if (!itemPrice || !_inventoriesManager) co_return false;
  auto item = _inventoriesManager->GetItemByDataId(itemPrice->ItemId());
  // Holding exactly 5 covers a price of 5. When no item is found the answer is false, even for a
  // price of 0.
  co_return item && item->Amount() >= itemPrice->Amount();
}

Engine::Task<bool> ItemPriceHandler::TryPurchase(std::shared_ptr<Services::Purchases::IPrice> price) {
  const ItemPrice* itemPrice = Valid(price);
  if (!itemPrice || !_inventoriesManager) co_return false;
  auto item = _inventoriesManager->GetItemByDataId(itemPrice->ItemId());
  if (!item || !item->GetAmountAttribute() || item->Amount() < itemPrice->Amount()) co_return false;
  // Removal goes by the unique id, so the amount is taken from the very entry that was checked
  // above.
  co_return _inventoriesManager->RemoveItem(item->UniqueId(), itemPrice->Amount());
}

}  // namespace Implementations::Purchases
