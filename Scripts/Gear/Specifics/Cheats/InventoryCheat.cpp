/*
 * Forwards manual add, remove and list requests to the inventories service, using a stored
 * inventory id and item data id for the first two; without the service, adding and removing do
 * nothing.
 */
#include "Gear/Specifics/Cheats/InventoryCheat.h"

#ifndef NDEBUG

#include "Engine/Serialization/JsonArchive.h"
#include "Inventories/Basics/InventoriesManager.h"

namespace Implementations::Gear {

void InventoryCheat::AddItem(int amount) {
  if (_inventoriesManager) _inventoriesManager->AddItem(_inventoryId, _itemDataId, amount);
}

void InventoryCheat::RemoveItem(int amount) {
  if (!_inventoriesManager) return;
  if (const auto item = _inventoriesManager->GetItemByDataId(_itemDataId))
    _inventoriesManager->RemoveItem(_inventoryId, item->UniqueId(), amount);
}

// Each call overwrites the stored list, so a reference returned earlier shows the newest result;
// without the service the list becomes empty.
const std::vector<std::string>& InventoryCheat::GetItems(const std::string& inventoryId) {
  _items = _inventoriesManager ? _inventoriesManager->GetItemsIds(inventoryId) : std::vector<std::string>();
  return _items;
}

void InventoryCheat::Serialize(Engine::JsonArchive& archive) {
  archive.Field("_inventoryId", _inventoryId);
  archive.Field("_itemDataId", _itemDataId);
}

}  // namespace Implementations::Gear

#endif
