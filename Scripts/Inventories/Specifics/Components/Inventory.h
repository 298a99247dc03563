#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Core/Registered.h"
#include "Engine/Injection/Injectable.h"
#include "Engine/Tasks/Task.h"
#include "Fundamentals/Specifics/Components/AttributableComponent.h"
#include "Inventories/Basics/InventoriesManager.h"
#include "Inventories/Basics/InventoryItems.h"
#include "Inventories/Specifics/Attributes/CapacityAttribute.h"
#include "Items/Basics/Item.h"

namespace Implementations::Inventories {

/// One inventory of the manager ("_id") offered to the scene, with an optional capacity
/// ("_capacityAttribute", else the `DynamicsTag` `CapacityAttribute` of the component).
/// Without a manager every operation does nothing and answers null, false or empty.
/// While enabled (and once constructed) it raises the manager's changes of its inventory,
/// whoever made them, on its own events.
class Inventory : public Engine::Registered<Inventory, Fundamentals::AttributableComponent>,
                  public Engine::Injectable<Inventory> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Inventories.Inventory, Game";
  /// (inventory id, unique id, amount)
  using ItemEvent = Engine::Event<const std::string&, const std::string&, int>;

  ItemEvent OnItemAdded;
  ItemEvent OnItemRemoved;

  void Construct(InventoriesManager& inventoriesManager);
  void OnEnable() override;
  void OnDisable() override;
  void Serialize(Engine::JsonArchive& archive) override;

  const std::string& Id() const { return _id; }
  void SetId(std::string id) { _id = std::move(id); }
  void SetCapacity(std::shared_ptr<CapacityAttribute> capacity) { _capacityAttribute = std::move(capacity); }
  /// The manager's map of this inventory, or null.
  const InventoryItems* Items() const;

  std::shared_ptr<Items::Item> GetItem(const std::string& uniqueId) const;
  std::vector<std::shared_ptr<Items::Item>> GetItems() const;
  /// Adds through the manager when the capacity admits the amount; a full inventory refuses silently.
  bool AddItem(const std::string& dataId, int itemAmount);
  /// Adds the item's kind and amount; only an amount above 0 with a data id.
  bool AddItem(const std::shared_ptr<Items::Item>& item);
  bool RemoveItem(const std::string& uniqueId, int itemAmount);
  /// Removes the item's whole amount; only an amount above 0 with a unique id.
  bool RemoveItem(const std::shared_ptr<Items::Item>& item);
  bool ContainsItem(const std::string& uniqueId) const;
  bool ContainsItem(const std::string& uniqueId, int itemAmount) const;
  bool ContainsItem(const std::shared_ptr<Items::Item>& item) const;

 protected:
  /// True without a capacity; else when the held total plus `itemAmount` stays below it.
  bool CanAdd(int itemAmount) const;

 private:
  Engine::Task<> SubscribeWhenConstructed();
  void Unsubscribe();

  std::string _id;
  std::shared_ptr<CapacityAttribute> _capacityAttribute;
  InventoriesManager* _inventoriesManager = nullptr;
  bool _isConstructed = false;
  bool _isSubscribed = false;
  Engine::SubscriptionToken _addedToken{};
  Engine::SubscriptionToken _removedToken{};
};

}  // namespace Implementations::Inventories
