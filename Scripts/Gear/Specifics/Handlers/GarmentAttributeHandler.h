#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Registered.h"
#include "Engine/Injection/Injectable.h"
#include "Fundamentals/Specifics/Handlers/AttributeHandler.h"
#include "Gear/Specifics/Attributes/EquipmentSlots.h"

namespace Implementations::Items {
class ItemsManager;
}
namespace Implementations::Inventories {
class InventoriesManager;
}

namespace Implementations::Gear {

class EquipmentsUpgradeManager;
class IEquipmentsManager;

/// The shared work of the armour and hat handlers: while enabled it follows its unit's
/// `EquipmentsTag` slot of class TSlot (an item data id with "_useItemDataId", else an owned
/// item's unique id) and keeps one constant health increment on the unit, its id the slot's
/// class name: the worn item's upgraded health (the base health at level 1, or when the
/// item is not worn by the player). A slot that names nothing owned or known takes the
/// increment away, so removed armour no longer adds health. The unit's attributes
/// controller needs a `CharacteristicsTag` `HealthAttribute` stack for it to count.
class GarmentAttributeHandler : public Engine::Registered<GarmentAttributeHandler, Fundamentals::AttributeHandler>,
                                public Engine::Injectable<GarmentAttributeHandler> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Gear.GarmentAttributeHandler, Game";

  /// Every service is optional (worlds without the economy add nothing).
  void Construct(std::vector<std::shared_ptr<Items::ItemsManager>> itemsManagers,
                 std::vector<std::shared_ptr<Inventories::InventoriesManager>> inventoriesManagers,
                 std::vector<std::shared_ptr<IEquipmentsManager>> equipmentsManagers,
                 std::vector<std::shared_ptr<EquipmentsUpgradeManager>> upgradeManagers);

  void OnEnable() override;
  void OnDisable() override;
  /// Puts the health of the slot's current item in place.
  void UpdateEquipment();
  /// The health the unit gets from the slot now (0 for none).
  float AppliedHealth() const { return _appliedHealth; }
  void SetUseItemDataId(bool useItemDataId) { _useItemDataId = useItemDataId; }

  /// Reads or writes the base's fields and "_useItemDataId".
  void Serialize(Engine::JsonArchive& archive) override;

 protected:
  /// Called at each update with the data of the slot's current item (null for none).
  virtual void ApplyLook(const Fundamentals::IAttributable* /*itemData*/) {}
  /// The slot class this handler follows and the id of its health increment.
  virtual const Fundamentals::AttributeClass& SlotClass() const = 0;
  virtual std::string_view UpgradeName() const = 0;

 private:
  std::shared_ptr<EquipmentAttribute> FindSlot() const;
  float HealthOf(const std::string& value) const;
  std::string DataIdOf(const std::string& value) const;

  bool _useItemDataId = false;
  Items::ItemsManager* _itemsManager = nullptr;
  Inventories::InventoriesManager* _inventoriesManager = nullptr;
  IEquipmentsManager* _equipmentsManager = nullptr;
  EquipmentsUpgradeManager* _equipmentsUpgradeManager = nullptr;
  std::shared_ptr<EquipmentAttribute> _equipmentAttribute;
  Engine::SubscriptionToken _slotToken;
  float _appliedHealth = 0.0f;
};

}  // namespace Implementations::Gear
