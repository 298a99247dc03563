/*
 * Keeps items in named inventories in memory and mirrors them to a single saved record. Construct
 * supplies the collaborators and has to run before Initialize, which loads that record or seeds it
 * from the configuration. Overloads without an inventory id forward to those that take one,
 * passing the default id. Adding and removing validate first, then change the entry, raise the
 * events by unique id and by data id, and queue a save. The save is lazy: a callback builds the
 * text from whatever the inventories hold when it runs, and the destructor covers a callback that
 * has not run yet.
 */
#include "Inventories/Basics/InventoriesManager.h"

#include <algorithm>

#include "Database/Basics/DatabaseManager.h"
#include "Engine/Core/Log.h"
#include "Engine/Serialization/JsonError.h"
#include "Inventories/Basics/Detail/InventoriesRecord.h"
#include "Items/Basics/ItemsManager.h"
#include "Items/Specifics/Attributes/AmountAttribute.h"
#include "Items/Specifics/Attributes/StorageTypeAttribute.h"

namespace Implementations::Inventories {
namespace {

// Gives no value both for an unknown kind (null data) and for a kind without the storage
// attribute, so callers refuse both with one test.
std::optional<Items::StorageType> StorageOf(const Items::ItemData* data) {
  if (data == nullptr) return std::nullopt;
  auto storage = data->GetAttribute<Fundamentals::StaticsTag, Items::StorageTypeAttribute>();
  if (!storage) return std::nullopt;
  return storage->Value();
}

}  // namespace

// A null configuration becomes a default one, because the other methods dereference it unchecked.
// The two managers are kept as plain pointers and not owned, so they have to outlive this object.
void InventoriesManager::Construct(std::shared_ptr<InventoriesConfig> inventoriesConfig,
                                   Items::ItemsManager& itemsManager, Database::DatabaseManager& databaseManager) {
  _inventoriesConfig = inventoriesConfig ? std::move(inventoriesConfig) : std::make_shared<InventoriesConfig>();
  _itemsManager = &itemsManager;
  _databaseManager = &databaseManager;
}

void InventoriesManager::Initialize() {
  _items.clear();
  const std::string& key = _inventoriesConfig->InventoryDatabaseKey();
  // Seeding happens only when no record exists. A record that gives no text or fails to parse
  // leaves the inventories empty for this run, so first-start items are not mixed with an earlier
  // save.
  if (!_databaseManager->Contain(key)) {
    Seed();
    return;
  }
  const std::optional<std::string> text = _databaseManager->TryReceive(key);
  if (!text) return;  // unreadable: left in place by the store, which will not overwrite it
  try {
    _items = Detail::ReadInventoriesRecord(*text, key);
    LogHoldings();
  } catch (const Engine::JsonError& error) {
    // Kept aside, so no later save of this run can overwrite what the player had.
    _items.clear();
    _databaseManager->KeepAside(key, error.what());
  }
}

void InventoriesManager::LogHoldings() const {
  for (const auto& [inventoryId, items] : _items) {
    // Amounts summed per kind, kinds in their first order: one short line per inventory.
    std::vector<std::pair<std::string, long long>> kinds;
    for (const auto& item : items) {
      // A linear search keeps the kinds in first-seen order, which a map would lose. Entries of A
      // 1, B 5 and A 2 are logged as "A 3, B 5". The sum is a long long, so several large int
      // amounts do not overflow it.
      auto found = std::find_if(kinds.begin(), kinds.end(), [&](const auto& kind) { return kind.first == item->DataId(); });
      if (found == kinds.end()) kinds.emplace_back(item->DataId(), item->Amount());
      else found->second += item->Amount();
    }
    std::string text;
    for (const auto& [dataId, amount] : kinds) text += (text.empty() ? "" : ", ") + dataId + " " + std::to_string(amount);
    Engine::Log::Info("Inventory {} loaded: {}", inventoryId, text.empty() ? "empty" : text);
  }
}

void InventoriesManager::Seed() {
  for (const auto& [inventoryId, parameters] : _inventoriesConfig->InitialItems()) {
    // Created before its entries are checked, so a configured inventory whose entries are all
    // skipped still exists, empty, and is saved that way.
    InventoryItems& items = GetOrCreateInventory(inventoryId);
    for (const ItemParameters& entry : parameters) {
      if (entry.Amount < 0) {
        Engine::Log::Warning("InventoriesConfig: \"{}\" starts with {} of \"{}\"; a negative amount is skipped",
                             inventoryId, entry.Amount, entry.DataId);
        continue;
      }
      const std::shared_ptr<Items::ItemData> data = _itemsManager->GetItemData(entry.DataId);
      const std::optional<Items::StorageType> storage = StorageOf(data.get());
      if (!data || !storage) {
        Engine::Log::Warning("InventoriesConfig: \"{}\" starts with \"{}\", which is not a registered kind with a "
                             "storage type; it is skipped",
                             inventoryId, entry.DataId);
        continue;
      }
      // With an amount of 3, a stackable kind gets one entry holding 3 and any other kind gets
      // three entries of 1, each with its own item object. With an amount of 0, the first still
      // gets an entry at 0, while the loop adds nothing for the second.
      if (*storage == Items::StorageType::Stackable) {
        auto item = std::make_shared<Items::Item>(data.get(), entry.Amount);
        items.Insert(item->UniqueId(), item);
      } else {
        for (int i = 0; i < entry.Amount; ++i) {
          auto item = std::make_shared<Items::Item>(data.get(), 1);
          items.Insert(item->UniqueId(), item);
        }
      }
    }
  }
  // One save covers the whole seed. No add or remove events are raised on this path, so listeners
  // have to read the starting content themselves.
  ProvideItemsToDatabase();
}

InventoryItems* InventoriesManager::FindInventory(const std::string& inventoryId) {
  auto found = std::find_if(_items.begin(), _items.end(), [&](const auto& entry) { return entry.first == inventoryId; });
  return found == _items.end() ? nullptr : &found->second;
}

const InventoryItems* InventoriesManager::FindInventory(const std::string& inventoryId) const {
  // The cast selects the non-const overload; without it this method would call itself forever.
  // That overload only searches, and the result becomes const again on return.
  return const_cast<InventoriesManager*>(this)->FindInventory(inventoryId);
}

// The returned reference stays valid while further inventories are added, because list nodes do
// not move. Clearing the list in Initialize ends it.
InventoryItems& InventoriesManager::GetOrCreateInventory(const std::string& inventoryId) {
  if (InventoryItems* found = FindInventory(inventoryId)) return *found;
  return _items.emplace_back(inventoryId, InventoryItems()).second;
}

std::shared_ptr<Items::ItemData> InventoriesManager::DataOf(const Items::Item& item) const {
  return _itemsManager->GetItemData(item.DataId());
}

// Returns a separate list, so a caller may add or remove entries while looping over it. The item
// objects themselves are shared with the inventory, so a change to one shows in both.
std::vector<std::shared_ptr<Items::Item>> InventoriesManager::GetItems() const {
  const InventoryItems* items = FindInventory(DefaultInventoryId());
  if (items == nullptr) return {};
  return std::vector<std::shared_ptr<Items::Item>>(items->begin(), items->end());
}

const InventoryItems* InventoriesManager::GetItems(const std::string& inventoryId) const {
  return FindInventory(inventoryId);
}

std::shared_ptr<Items::Item> InventoriesManager::GetItem(const std::string& uniqueId) const {
  return GetItem(DefaultInventoryId(), uniqueId);
}

std::shared_ptr<Items::Item> InventoriesManager::GetItem(const std::string& inventoryId,
                                                         const std::string& uniqueId) const {
  const InventoryItems* items = FindInventory(inventoryId);
  return items ? items->Find(uniqueId) : nullptr;
}

int InventoriesManager::GetItemAmount(const std::string& uniqueId) const {
  return GetItemAmount(DefaultInventoryId(), uniqueId);
}

int InventoriesManager::GetItemAmount(const std::string& inventoryId, const std::string& uniqueId) const {
  auto item = GetItem(inventoryId, uniqueId);
  return item ? item->Amount() : 0;
}

std::shared_ptr<Items::Item> InventoriesManager::GetItemByDataId(const std::string& dataId) const {
  return GetItemByDataId(DefaultInventoryId(), dataId);
}

std::shared_ptr<Items::Item> InventoriesManager::GetItemByDataId(const std::string& inventoryId,
                                                                 const std::string& dataId) const {
  const InventoryItems* items = FindInventory(inventoryId);
  if (items == nullptr) {
    Engine::Log::Info("Inventory with ID:" + inventoryId + " doesn't exist!");
    return nullptr;
  }
  return items->FindFirstByDataId(dataId);
}

int InventoriesManager::GetItemAmountByDataId(const std::string& dataId) const {
  return GetItemAmountByDataId(DefaultInventoryId(), dataId);
}

// Reports the first matching entry only: with two entries of one kind holding 1 and 4, in that
// order, the result is 1. A missing inventory or kind gives 0.
int InventoriesManager::GetItemAmountByDataId(const std::string& inventoryId, const std::string& dataId) const {
  auto item = GetItemByDataId(inventoryId, dataId);
  return item ? item->Amount() : 0;
}

std::shared_ptr<Items::ItemData> InventoriesManager::GetItemData(const std::string& uniqueId) const {
  return GetItemData(DefaultInventoryId(), uniqueId);
}

std::shared_ptr<Items::ItemData> InventoriesManager::GetItemData(const std::string& inventoryId,
                                                                 const std::string& uniqueId) const {
  if (uniqueId.empty()) return nullptr;
  auto item = GetItem(inventoryId, uniqueId);
  return item ? DataOf(*item) : nullptr;
}

bool InventoriesManager::AddItem(const std::string& dataId, int itemAmount) {
  return AddItem(DefaultInventoryId(), dataId, itemAmount);
}

bool InventoriesManager::AddItem(const std::string& inventoryId, const std::string& dataId, int itemAmount) {
  const std::shared_ptr<Items::ItemData> data = _itemsManager->GetItemData(dataId);
  // The item below is built from the kind's data, so an unregistered kind has to be refused before
  // that.
  if (!data) {
    Engine::Log::Error("Cannot add {} of \"{}\" to inventory \"{}\": no such item kind is registered", itemAmount,
                       dataId, inventoryId);
    return false;
  }
  return AddItem(inventoryId, std::make_shared<Items::Item>(data.get(), itemAmount));
}

bool InventoriesManager::AddItem(std::shared_ptr<Items::Item> item) {
  return AddItem(DefaultInventoryId(), std::move(item));
}

bool InventoriesManager::AddItem(const std::string& inventoryId, std::shared_ptr<Items::Item> item) {
  if (!item) {
    Engine::Log::Error("Cannot add to inventory \"{}\": no item was given", inventoryId);
    return false;
  }
  // These are copied now because the item may be moved into the inventory below, while the events
  // still need its ids and amount.
  const std::string dataId = item->DataId();
  const std::string uniqueId = item->UniqueId();
  const int amount = item->Amount();
  // The pointer from GetItemData may be a temporary that lasts only to the end of this statement,
  // which is enough because StorageOf returns its answer by value.
  const std::optional<Items::StorageType> storage = StorageOf(_itemsManager->GetItemData(dataId).get());
  if (!storage) {
    Engine::Log::Error("Cannot add {} to inventory \"{}\": its kind is not registered or has no storage type",
                       item->ToString(), inventoryId);
    return false;
  }
  if (amount < 0 || !item->GetAmountAttribute() || uniqueId.empty()) {
    Engine::Log::Error("Cannot add {} to inventory \"{}\": an added item needs a unique id and an amount of 0 or more",
                       item->ToString(), inventoryId);
    return false;
  }
  // Reached only after every check has passed, so a refused add does not leave a new empty
  // inventory behind.
  InventoryItems& items = GetOrCreateInventory(inventoryId);
  std::shared_ptr<Items::Item> stack =
      *storage == Items::StorageType::Stackable ? items.FindFirstByDataId(dataId) : nullptr;
  // Adding 3 to a stack of 5 makes that stack 8, and the given object is not stored. The events
  // then carry the given object's unique id, which GetItem will not find, and the amount 3 rather
  // than the total.
  if (stack && stack->GetAmountAttribute())
    stack->GetAmountAttribute()->IncreaseValue(amount, true);
  else
    items.Insert(uniqueId, std::move(item));
  // Raised after the change, so handlers that query the manager see the new amounts.
  OnItemAdded.Raise(inventoryId, uniqueId, amount);
  OnItemAddedByDataId.Raise(inventoryId, dataId, amount);
  ProvideItemsToDatabase();
  return true;
}

bool InventoriesManager::RemoveItem(const std::string& uniqueId, int itemAmount) {
  return RemoveItem(DefaultInventoryId(), uniqueId, itemAmount);
}

bool InventoriesManager::RemoveItem(const std::string& inventoryId, const std::string& uniqueId, int itemAmount) {
  if (itemAmount < 0) {
    // A negative removal would raise the entry: a payment turned into a grant.
    Engine::Log::Error("Cannot remove {} of \"{}\" from inventory \"{}\": the amount must be 0 or more", itemAmount,
                       uniqueId, inventoryId);
    return false;
  }
  // Besides the amount, this proves that the inventory, the entry and its amount attribute exist;
  // the lines below dereference all three without testing them again.
  if (!ContainsItem(inventoryId, uniqueId, itemAmount)) return false;
  InventoryItems& items = *FindInventory(inventoryId);
  // This pointer keeps the item alive after Erase drops the inventory's own, so its amount
  // attribute stays usable until the method ends.
  std::shared_ptr<Items::Item> item = items.Find(uniqueId);
  const std::string dataId = item->DataId();
  const std::optional<Items::StorageType> storage = StorageOf(_itemsManager->GetItemData(dataId).get());
  if (!storage) {
    Engine::Log::Error("Cannot remove from {} in inventory \"{}\": its kind is not registered or has no storage type",
                       item->ToString(), inventoryId);
    return false;
  }
  auto amount = item->GetAmountAttribute();
  amount->SetValue(amount->Value() - itemAmount, true);
  // Taking 5 from a stack of 5 leaves the entry at 0, ready for a later add to merge into. Taking
  // 1 from a non-stackable entry of 1 erases it.
  if (*storage == Items::StorageType::NonStackable && amount->Value() <= 0) items.Erase(uniqueId);
  OnItemRemoved.Raise(inventoryId, uniqueId, itemAmount);
  OnItemRemovedByDataId.Raise(inventoryId, dataId, itemAmount);
  ProvideItemsToDatabase();
  return true;
}

bool InventoriesManager::RemoveItem(const std::shared_ptr<Items::Item>& item) {
  return RemoveItem(DefaultInventoryId(), item);
}

bool InventoriesManager::RemoveItem(const std::string& inventoryId, const std::shared_ptr<Items::Item>& item) {
  if (!item) return false;
  // The amount is read from the given object, not from the stored entry, and is passed by value,
  // so lowering the entry does not alter it midway.
  return RemoveItem(inventoryId, item->UniqueId(), item->Amount());
}

// An amount of 0 turns this into a test of presence, which the shorter overloads rely on; a stack
// that has run down to 0 still counts as contained.
bool InventoriesManager::ContainsItem(const std::string& inventoryId, const std::string& uniqueId,
                                      int itemAmount) const {
  if (uniqueId.empty()) return false;
  auto item = GetItem(inventoryId, uniqueId);
  return item && item->GetAmountAttribute() && item->Amount() >= itemAmount;
}

bool InventoriesManager::ContainsItem(const std::string& uniqueId) const {
  return ContainsItem(DefaultInventoryId(), uniqueId, 0);
}

bool InventoriesManager::ContainsItem(const std::string& inventoryId, const std::string& uniqueId) const {
  return ContainsItem(inventoryId, uniqueId, 0);
}

bool InventoriesManager::ContainsItem(const std::string& uniqueId, int itemAmount) const {
  return ContainsItem(DefaultInventoryId(), uniqueId, itemAmount);
}

bool InventoriesManager::ContainsItem(const std::shared_ptr<Items::Item>& item) const {
  if (!item) return false;
  return ContainsItem(item->UniqueId(), item->Amount());
}

bool InventoriesManager::ContainsItemByDataId(const std::string& id) const { return GetItemByDataId(id) != nullptr; }

bool InventoriesManager::ContainsItemByDataId(const std::string& itemId, int itemAmount) const {
  // A kind that is not held counts as 0, so asking for 0 or less gives true even without an entry.
  return GetItemAmountByDataId(itemId) >= itemAmount;
}

std::vector<std::string> InventoriesManager::GetInventoriesIds() const {
  std::vector<std::string> ids;
  for (const auto& [id, items] : _items) ids.push_back(id);
  return ids;
}

std::vector<std::string> InventoriesManager::GetItemsIds(const std::string& inventoryId) const {
  std::vector<std::string> ids;
  if (const InventoryItems* items = FindInventory(inventoryId))
    for (const auto& item : *items) ids.push_back(item->UniqueId());
  return ids;
}

InventoriesManager::~InventoriesManager() {
  // The finished text is handed over instead of a callback, since a callback would need this
  // object after its end. The pointer is null if Construct never ran; otherwise the database
  // manager must still be alive here.
  if (_savePending && _databaseManager)
    _databaseManager->ProvideByQueue(_inventoriesConfig->InventoryDatabaseKey(), SerializeRecord());
}

void InventoriesManager::ProvideItemsToDatabase() {
  // Set before queueing, so that a callback run during the call still leaves the flag false.
  // Setting it afterwards would mark a save as waiting when its text had already been made.
  _savePending = true;
  _databaseManager->ProvideByQueue(_inventoriesConfig->InventoryDatabaseKey(), std::function<std::string()>([this] {
                                     _savePending = false;
                                     return SerializeRecord();
                                   }));
}

std::string InventoriesManager::SerializeRecord() const { return Detail::WriteInventoriesRecord(_items); }

}  // namespace Implementations::Inventories
