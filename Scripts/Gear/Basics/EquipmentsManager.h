#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Injection/IPostInitializable.h"
#include "Gear/Basics/EquipmentsConfig.h"
#include "Gear/Basics/IEquipmentsManager.h"

namespace Implementations::Database {
class DatabaseManager;
}
namespace Implementations::Inventories {
class InventoriesManager;
}

namespace Implementations::Gear {

class EquipmentsUpgradeManager;

/// The four slots for the whole run, saved as one record under the configured key: a list
/// with "$type" and "$values" whose elements (bag, armour, hat, main weapon) each name their
/// slot class in "$type" and hold the unique id in "_value". Only the five slot classes are
/// read from a record; any other "$type" makes the record unusable.
///
/// The slots load in the post-initialise step, after the inventories. A record that cannot be
/// read is kept aside by the save store (the log names the file and the fault) and the slots
/// are seeded as on a first start, so the player still wears the starting weapon.
class EquipmentsManager : public IEquipmentsManager, public Engine::IPostInitializable {
 public:
  EquipmentsManager();

  void Construct(EquipmentsUpgradeManager& equipmentsUpgradeManager, Database::DatabaseManager& databaseManager,
                 std::shared_ptr<EquipmentsConfig> equipmentsConfig,
                 Inventories::InventoriesManager& inventoriesManager);
  /// Loads the record, or seeds the slots from the configuration; writes the record either way.
  void PostInitialize() override;

  void EquipItem(const Fundamentals::AttributeClass& slot, const std::string& uniqueId) override;
  void UnequipItem(const Fundamentals::AttributeClass& slot) override;
  std::shared_ptr<Items::Item> GetEquippedItem(const Fundamentals::AttributeClass& slot) const override;
  std::shared_ptr<EquipmentAttribute> GetSlot(const Fundamentals::AttributeClass& slot) const override;
  std::vector<std::shared_ptr<Items::Item>> GetEquippedItems() const override;
  std::string GetBestItemId(const Fundamentals::AttributeClass& itemType) const override;
  bool CanEquipBestItems() const override;
  void EquipBestItems() override;
  bool IsContainedInEquipment(const Items::Item& item) const override;
  /// The slots whose id names no item of the default inventory (main weapon, armour, bag, hat).
  std::vector<std::shared_ptr<EquipmentAttribute>> GetUnequippedAttributes() const;

  /// The record's text now.
  std::string SerializeRecord() const;

  using IEquipmentsManager::EquipItem;
  using IEquipmentsManager::GetEquippedItem;
  using IEquipmentsManager::GetEquippedItemId;
  using IEquipmentsManager::UnequipItem;
  using IEquipmentsManager::GetBestItemId;

 private:
  void Seed();
  void Load(const std::string& text);
  void WriteRecord();
  /// The item the default inventory holds under the unique id, or null: one lookup for both
  /// the ownership test and the item, so a second inventory id can never split them.
  std::shared_ptr<Items::Item> FindOwned(const std::string& uniqueId) const;

  EquipmentsUpgradeManager* _equipmentsUpgradeManager = nullptr;
  Database::DatabaseManager* _databaseManager = nullptr;
  std::shared_ptr<EquipmentsConfig> _equipmentsConfig;
  Inventories::InventoriesManager* _inventoriesManager = nullptr;
  std::array<std::shared_ptr<EquipmentAttribute>, 4> _equipmentAttributes;  // bag, armour, hat, main weapon
};

}  // namespace Implementations::Gear
