/*
 * Keeps a unit's health increment in step with one equipment slot. Enabling finds the slot,
 * applies its current item and subscribes to changes; each change runs UpdateEquipment, which
 * turns the slot's value into item data for the look and a number for the increment. The last
 * applied health is remembered, so the increment is touched only when that number changes. Derived
 * classes choose the slot and the increment's id.
 */
#include "Gear/Specifics/Handlers/GarmentAttributeHandler.h"

#include <stdexcept>

#include "Engine/Core/Log.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Gear/Basics/EquipmentsUpgradeManager.h"
#include "Gear/Basics/IEquipmentsManager.h"
#include "Inventories/Basics/InventoriesManager.h"
#include "Items/Basics/ItemsManager.h"
#include "Status/Basics/OperationInfo.h"
#include "Status/Specifics/AttributesController.h"
#include "Units/Specifics/Components/Unit.h"
#include "Vocabulary/Attributes/CharacteristicNumbers.h"
#include "Vocabulary/Tags/EquipmentsTags.h"

namespace Implementations::Gear {
namespace {

// Gives null for an empty list. The pointer does not own the service, so something else must keep
// it alive.
template <class T>
T* FirstOf(const std::vector<std::shared_ptr<T>>& all) {
  return all.empty() ? nullptr : all.front().get();
}

}  // namespace

void GarmentAttributeHandler::Construct(
    std::vector<std::shared_ptr<Items::ItemsManager>> itemsManagers,
    std::vector<std::shared_ptr<Inventories::InventoriesManager>> inventoriesManagers,
    std::vector<std::shared_ptr<IEquipmentsManager>> equipmentsManagers,
    std::vector<std::shared_ptr<EquipmentsUpgradeManager>> upgradeManagers) {
  _itemsManager = FirstOf(itemsManagers);
  _inventoriesManager = FirstOf(inventoriesManagers);
  _equipmentsManager = FirstOf(equipmentsManagers);
  _equipmentsUpgradeManager = FirstOf(upgradeManagers);
}

std::shared_ptr<EquipmentAttribute> GarmentAttributeHandler::FindSlot() const {
  Fundamentals::IAttributable* unit = GetAttributable();
  if (!unit) return nullptr;
  // Class objects are compared by address, so a slot matches only on the very class named, and the
  // first match wins.
  for (const auto& slot : unit->GetAttributes<Equipments::EquipmentsTag, EquipmentAttribute>())
    if (slot && &slot->Class() == &SlotClass()) return slot;
  return nullptr;
}

void GarmentAttributeHandler::OnEnable() {
  Fundamentals::AttributeHandler::OnEnable();
  _equipmentAttribute = FindSlot();
  if (!_equipmentAttribute) return;
  // Run once by hand, because the subscription below reports only later changes.
  UpdateEquipment();
  _slotToken =
      _equipmentAttribute->OnChanged.Subscribe([this](Fundamentals::IAttribute&) { UpdateEquipment(); }, Liveness());
}

void GarmentAttributeHandler::OnDisable() {
  Fundamentals::AttributeHandler::OnDisable();
  if (_equipmentAttribute) _equipmentAttribute->OnChanged.Unsubscribe(_slotToken);
  _slotToken = {};
}

float GarmentAttributeHandler::HealthOf(const std::string& value) const {
  if (value.empty()) return 0.0f;
  std::shared_ptr<Items::Item> owned;
  std::string dataId = value;
  if (_useItemDataId) {
    // The player's slot names a kind: its level is that of the item the player wears.
    if (_equipmentsManager)
      if (auto worn = _equipmentsManager->GetEquippedItem(SlotClass()); worn && worn->DataId() == value) owned = worn;
  } else if (_inventoriesManager) {
    owned = _inventoriesManager->GetItem(value);
    // An id that is not owned clears the data id, so the check below returns 0 for it.
    dataId = owned ? owned->DataId() : std::string();
  }
  if (dataId.empty()) return 0.0f;
  // Upgrade data takes precedence over the item's plain health attribute. An owned item is valued
  // at its own upgrade state, otherwise level 1 is used: a slot naming one kind while the player
  // wears another gets the level 1 value of the named kind.
  if (_equipmentsUpgradeManager && _equipmentsUpgradeManager->GetUpgradeData(dataId))
    return owned ? _equipmentsUpgradeManager->GetUpgradeValues(*owned).StatValue()
                 : _equipmentsUpgradeManager->GetUpgradeValues(dataId, 1).StatValue();
  const auto data = _itemsManager ? _itemsManager->GetItemData(dataId) : nullptr;
  const auto health =
      data ? data->GetAttribute<Equipments::CharacteristicsTag, Equipments::HealthAttribute>() : nullptr;
  return health ? health->Value() : 0.0f;
}

std::string GarmentAttributeHandler::DataIdOf(const std::string& value) const {
  // With data ids in the slot the value is already the answer; otherwise it is a unique id that
  // must be found among the owned items.
  if (value.empty() || _useItemDataId) return value;
  const auto owned = _inventoriesManager ? _inventoriesManager->GetItem(value) : nullptr;
  return owned ? owned->DataId() : std::string();
}

void GarmentAttributeHandler::UpdateEquipment() {
  auto* unit = dynamic_cast<Units::Unit*>(GetAttributable());
  if (!unit || !_equipmentAttribute) return;
  const std::string dataId = DataIdOf(_equipmentAttribute->Value());
  const auto data = _itemsManager && !dataId.empty() ? _itemsManager->GetItemData(dataId) : nullptr;
  // The look is refreshed before the health comparison, since two items with equal health may
  // still look different.
  ApplyLook(data.get());
  const float health = HealthOf(_equipmentAttribute->Value());
  // Starting from 0, a slot worth 40 applies the increment, a change to another item worth 40
  // returns here, and an emptied slot goes on to remove the increment.
  if (health == _appliedHealth) return;
  _appliedHealth = health;
  const std::string id(UpgradeName());
  if (health == 0.0f) {
    if (Status::AttributesController* controller = unit->GetAttributesController()) controller->RemoveOperationInfo(id);
    return;
  }
  unit->ApplyOperationInfo(
      Status::OperationInfo(id,
                            Status::AttributeKey{std::make_shared<Equipments::CharacteristicsTag>(),
                                                 std::make_shared<Equipments::HealthAttribute>()},
                            Status::OperationType::Increment, health, true, 1.0f, false));
}

void GarmentAttributeHandler::Serialize(Engine::JsonArchive& archive) {
  Fundamentals::AttributeHandler::Serialize(archive);
  archive.Field("_useItemDataId", _useItemDataId);
}

}  // namespace Implementations::Gear
