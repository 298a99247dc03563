/*
 * Fronts one inventory of a shared manager for a scene component: queries and changes are
 * forwarded with the component's id, and the manager's add and remove events are filtered down to
 * that id and raised again. Construct may run before or after OnEnable, so subscribing is a task
 * that waits for it, and OnDisable undoes it. Adding first passes the capacity check here, while
 * removing first asks the manager whether the amount is held.
 */
#include "Inventories/Specifics/Components/Inventory.h"

#include <cstdint>

#include "Engine/Serialization/JsonArchive.h"
#include "Engine/Tasks/Waits.h"
#include "Fundamentals/Specifics/Tags/AttributeModelTags.h"
#include "Inventories/Basics/InventoriesManager.h"

namespace Implementations::Inventories {

void Inventory::Construct(InventoriesManager& inventoriesManager) {
  _inventoriesManager = &inventoriesManager;
  _isConstructed = true;
}

void Inventory::OnEnable() {
  // Looked up only when none was set, so a capacity from SetCapacity or the serialized field wins
  // over the component's own attribute.
  if (!_capacityAttribute) _capacityAttribute = GetAttribute<Fundamentals::DynamicsTag, CapacityAttribute>();
  SubscribeWhenConstructed().Forget();
}

void Inventory::OnDisable() { Unsubscribe(); }

Engine::Task<> Inventory::SubscribeWhenConstructed() {
  const Engine::CancellationToken token = DestroyCancellationToken();
  // The destroy token ties the wait to the component's lifetime, since the predicate reads a
  // member through this.
  if (!_isConstructed) co_await Engine::WaitUntil([this] { return _isConstructed; }, token);
  // Disabled again while waiting, or already subscribed by an earlier enable.
  if (!Enabled() || _isSubscribed || !_inventoriesManager) co_return;
  // The id is compared when an event arrives, so a later SetId takes effect without subscribing
  // again.
  _addedToken = _inventoriesManager->OnItemAdded.Subscribe(
      [this](const std::string& inventoryId, const std::string& uniqueId, int amount) {
        if (inventoryId == _id) OnItemAdded.Raise(inventoryId, uniqueId, amount);
      });
  _removedToken = _inventoriesManager->OnItemRemoved.Subscribe(
      [this](const std::string& inventoryId, const std::string& uniqueId, int amount) {
        if (inventoryId == _id) OnItemRemoved.Raise(inventoryId, uniqueId, amount);
      });
  _isSubscribed = true;
}

// Returns at once when the component is disabled while SubscribeWhenConstructed still waits:
// nothing is subscribed yet, and that task checks Enabled before it subscribes.
void Inventory::Unsubscribe() {
  if (!_isSubscribed || !_inventoriesManager) return;
  _inventoriesManager->OnItemAdded.Unsubscribe(_addedToken);
  _inventoriesManager->OnItemRemoved.Unsubscribe(_removedToken);
  _isSubscribed = false;
}

void Inventory::Serialize(Engine::JsonArchive& archive) {
  AttributableComponent::Serialize(archive);
  archive.Field("_id", _id);
  archive.Field("_capacityAttribute", _capacityAttribute);
}

const InventoryItems* Inventory::Items() const {
  return _inventoriesManager ? _inventoriesManager->GetItems(_id) : nullptr;
}

std::shared_ptr<Items::Item> Inventory::GetItem(const std::string& uniqueId) const {
  return _inventoriesManager ? _inventoriesManager->GetItem(_id, uniqueId) : nullptr;
}

std::vector<std::shared_ptr<Items::Item>> Inventory::GetItems() const {
  std::vector<std::shared_ptr<Items::Item>> items;
  if (const InventoryItems* held = Items())
    for (const auto& item : *held) items.push_back(item);
  return items;
}

bool Inventory::CanAdd(int itemAmount) const {
  if (!_capacityAttribute) return true;
  // Summed in 64 bits, as several int amounts can exceed the int range. With a capacity of 10 and
  // 6 held, adding 3 gives 9 and passes, adding 4 gives 10 and is refused.
  std::int64_t total = itemAmount;
  if (const InventoryItems* held = Items())
    for (const auto& item : *held) total += item->Amount();
  return total < _capacityAttribute->Value();
}

bool Inventory::AddItem(const std::string& dataId, int itemAmount) {
  if (!_inventoriesManager || !CanAdd(itemAmount)) return false;
  return _inventoriesManager->AddItem(_id, dataId, itemAmount);
}

bool Inventory::AddItem(const std::shared_ptr<Items::Item>& item) {
  // Only the data id and amount are handed on; the given item's unique id is not.
  if (!item || item->Amount() <= 0 || item->DataId().empty()) return false;
  return AddItem(item->DataId(), item->Amount());
}

bool Inventory::RemoveItem(const std::string& uniqueId, int itemAmount) {
  if (!_inventoriesManager || !_inventoriesManager->ContainsItem(_id, uniqueId, itemAmount)) return false;
  return _inventoriesManager->RemoveItem(_id, uniqueId, itemAmount);
}

bool Inventory::RemoveItem(const std::shared_ptr<Items::Item>& item) {
  if (!item || item->Amount() <= 0 || item->UniqueId().empty()) return false;
  return RemoveItem(item->UniqueId(), item->Amount());
}

bool Inventory::ContainsItem(const std::string& uniqueId) const { return ContainsItem(uniqueId, 0); }

bool Inventory::ContainsItem(const std::string& uniqueId, int itemAmount) const {
  return _inventoriesManager && _inventoriesManager->ContainsItem(_id, uniqueId, itemAmount);
}

bool Inventory::ContainsItem(const std::shared_ptr<Items::Item>& item) const {
  if (!item || item->UniqueId().empty()) return false;
  return ContainsItem(item->UniqueId(), item->Amount() > 0 ? item->Amount() : 0);
}

}  // namespace Implementations::Inventories
