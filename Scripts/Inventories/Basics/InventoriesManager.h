#pragma once

#include <list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Injection/IInitializable.h"
#include "Fundamentals/Specifics/Tags/AttributeModelTags.h"
#include "Inventories/Basics/InventoriesConfig.h"
#include "Inventories/Basics/InventoryItems.h"
#include "Items/Basics/Item.h"
#include "Items/Basics/ItemData.h"

namespace Implementations::Database {
class DatabaseManager;
}
namespace Implementations::Items {
class ItemsManager;
}

namespace Implementations::Inventories {

/// Every item the player owns, by inventory id and then by unique id, saved as one
/// record. Stackable kinds keep one entry per inventory (it stays at 0); non-stackable
/// kinds one entry per piece (removed at 0). Operations without an inventory id work
/// on the default inventory. Every change raises its events, then queues a save.
///
/// Refusals, each logged and leaving everything as it was: a negative amount, an item
/// of a kind that is not registered or has no storage type, a removal of more than an
/// entry holds (that one silently, as callers test first).
class InventoriesManager : public Engine::IInitializable {
 public:
  /// (inventory id, unique id or data id, amount)
  using ItemEvent = Engine::Event<const std::string&, const std::string&, int>;

  ItemEvent OnItemAdded;           ///< with the unique id of the added object
  ItemEvent OnItemRemoved;         ///< with the unique id of the entry
  ItemEvent OnItemAddedByDataId;   ///< with the data id
  ItemEvent OnItemRemovedByDataId; ///< with the data id

  InventoriesManager() = default;
  /// A save still waiting for its text gets it now, as the text can no longer be made later.
  ~InventoriesManager() override;
  InventoriesManager(const InventoriesManager&) = delete;
  InventoriesManager& operator=(const InventoriesManager&) = delete;

  void Construct(std::shared_ptr<InventoriesConfig> inventoriesConfig, Items::ItemsManager& itemsManager,
                 Database::DatabaseManager& databaseManager);

  /// Loads the record, or seeds the configured first-start content and saves it. A record
  /// that cannot be used is kept aside by the save store (with the file and the path of
  /// the fault in the log) and the inventories start empty; nothing is seeded over it.
  void Initialize() override;

  const std::string& DefaultInventoryId() const { return _inventoriesConfig->InventoryDefaultId(); }

  std::vector<std::shared_ptr<Items::Item>> GetItems() const;
  /// The inventory itself, or null.
  const InventoryItems* GetItems(const std::string& inventoryId) const;
  /// The default inventory's items whose kind has a `StaticsTag` attribute of class T.
  template <class T>
  std::vector<std::shared_ptr<Items::Item>> GetItems() const {
    std::vector<std::shared_ptr<Items::Item>> result;
    for (const auto& item : GetItems())
      if (auto data = DataOf(*item); data && data->template ContainAttribute<Fundamentals::StaticsTag, T>())
        result.push_back(item);
    return result;
  }

  std::shared_ptr<Items::Item> GetItem(const std::string& uniqueId) const;
  std::shared_ptr<Items::Item> GetItem(const std::string& inventoryId, const std::string& uniqueId) const;
  int GetItemAmount(const std::string& uniqueId) const;
  int GetItemAmount(const std::string& inventoryId, const std::string& uniqueId) const;
  /// The first item of the kind in insertion order (amounts of several entries are not summed).
  std::shared_ptr<Items::Item> GetItemByDataId(const std::string& dataId) const;
  std::shared_ptr<Items::Item> GetItemByDataId(const std::string& inventoryId, const std::string& dataId) const;
  int GetItemAmountByDataId(const std::string& dataId) const;
  int GetItemAmountByDataId(const std::string& inventoryId, const std::string& dataId) const;
  std::shared_ptr<Items::ItemData> GetItemData(const std::string& uniqueId) const;
  std::shared_ptr<Items::ItemData> GetItemData(const std::string& inventoryId, const std::string& uniqueId) const;

  /// Adds `itemAmount` of the kind; true when added.
  bool AddItem(const std::string& dataId, int itemAmount);
  bool AddItem(const std::string& inventoryId, const std::string& dataId, int itemAmount);
  /// Adds the item object: merged into the first entry of its kind when stackable, else stored.
  bool AddItem(std::shared_ptr<Items::Item> item);
  bool AddItem(const std::string& inventoryId, std::shared_ptr<Items::Item> item);
  /// Lowers the entry's amount; a non-stackable entry at 0 or less is removed. True when removed.
  bool RemoveItem(const std::string& uniqueId, int itemAmount);
  bool RemoveItem(const std::string& inventoryId, const std::string& uniqueId, int itemAmount);
  /// Removes the item's whole current amount.
  bool RemoveItem(const std::shared_ptr<Items::Item>& item);
  bool RemoveItem(const std::string& inventoryId, const std::shared_ptr<Items::Item>& item);

  bool ContainsItem(const std::string& inventoryId, const std::string& uniqueId, int itemAmount) const;
  bool ContainsItem(const std::string& uniqueId) const;
  bool ContainsItem(const std::string& inventoryId, const std::string& uniqueId) const;
  bool ContainsItem(const std::string& uniqueId, int itemAmount) const;
  bool ContainsItem(const std::shared_ptr<Items::Item>& item) const;
  bool ContainsItemByDataId(const std::string& id) const;
  bool ContainsItemByDataId(const std::string& itemId, int itemAmount) const;

  std::vector<std::string> GetInventoriesIds() const;
  std::vector<std::string> GetItemsIds(const std::string& inventoryId) const;

  /// Queues a save of the whole record; the text is made once, when the write happens.
  void ProvideItemsToDatabase();
  /// The record's text now.
  std::string SerializeRecord() const;

 private:
  InventoryItems* FindInventory(const std::string& inventoryId);
  const InventoryItems* FindInventory(const std::string& inventoryId) const;
  InventoryItems& GetOrCreateInventory(const std::string& inventoryId);
  std::shared_ptr<Items::ItemData> DataOf(const Items::Item& item) const;
  void Seed();
  /// Logs what each loaded inventory holds, summed per kind.
  void LogHoldings() const;

  std::shared_ptr<InventoriesConfig> _inventoriesConfig;
  Items::ItemsManager* _itemsManager = nullptr;
  Database::DatabaseManager* _databaseManager = nullptr;
  bool _savePending = false;  // a queued save will ask this manager for its text
  std::list<std::pair<std::string, InventoryItems>> _items;  // inventory id -> items, in insertion order
};

}  // namespace Implementations::Inventories
