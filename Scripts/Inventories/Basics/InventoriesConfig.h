#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Engine/Core/Registered.h"
#include "Engine/Serialization/ISerializable.h"
#include "Inventories/Basics/ItemParameters.h"

namespace Implementations::Inventories {

/// Where the inventories are saved, which one is the default, and what each holds on the first start.
class InventoriesConfig : public Engine::Registered<InventoriesConfig, Engine::ISerializable> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Inventories.InventoriesConfig, Game";
  using InitialItemsList = std::vector<std::pair<std::string, std::vector<ItemParameters>>>;

  const std::string& InventoryDatabaseKey() const { return _inventoryDatabaseKey; }
  const std::string& InventoryDefaultId() const { return _inventoryDefaultId; }
  /// Inventory id -> first-start content, in authored order.
  const InitialItemsList& InitialItems() const { return _initialItems; }

  void SetInventoryDatabaseKey(std::string key) { _inventoryDatabaseKey = std::move(key); }
  void SetInventoryDefaultId(std::string id) { _inventoryDefaultId = std::move(id); }
  void SetInitialItems(InitialItemsList items) { _initialItems = std::move(items); }

  /// Reads "_inventoryDatabaseKey" and "_inventoryDefaultId" (both required, non-empty) and
  /// "_initialItems" (Key/Value pairs of inventory id and a list of {"DataId", "Amount"}).
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  std::string _inventoryDatabaseKey;
  std::string _inventoryDefaultId;
  InitialItemsList _initialItems;
};

}  // namespace Implementations::Inventories
