#pragma once

// A developer tool: compiled into Debug builds only, so no shipped build carries it.
#ifndef NDEBUG

#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Registered.h"
#include "Engine/Injection/Injectable.h"
#include "Engine/Scene/Component.h"

namespace Implementations::Inventories {
class InventoriesManager;
}

namespace Implementations::Gear {

/// Adds and removes items by hand while testing: "_itemDataId" in the inventory "_inventoryId".
class InventoryCheat : public Engine::Registered<InventoryCheat, Engine::Component>,
                       public Engine::Injectable<InventoryCheat> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Gear.InventoryCheat, Game";

  void Construct(Inventories::InventoriesManager& inventoriesManager) { _inventoriesManager = &inventoriesManager; }

  void AddItem(int amount);
  /// Removes `amount` of the first owned item of the kind, by its unique id.
  void RemoveItem(int amount);
  /// The unique ids of the inventory's items, kept for display.
  const std::vector<std::string>& GetItems(const std::string& inventoryId);

  void SetTarget(std::string inventoryId, std::string itemDataId) {
    _inventoryId = std::move(inventoryId);
    _itemDataId = std::move(itemDataId);
  }

  /// Reads or writes "_inventoryId" and "_itemDataId".
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  std::string _inventoryId;
  std::string _itemDataId;
  std::vector<std::string> _items;
  Inventories::InventoriesManager* _inventoriesManager = nullptr;
};

}  // namespace Implementations::Gear

#endif
