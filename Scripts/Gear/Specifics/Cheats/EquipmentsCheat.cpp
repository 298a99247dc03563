/*
 * Drives the equipment and inventory services by hand from one stored target, an item id and a
 * slot attribute. Equipping, unequipping and logging take the slot class from that attribute and
 * return silently while the attribute or the equipment service is missing. Listing the owned ids
 * needs only the inventory service.
 */
#include "Gear/Specifics/Cheats/EquipmentsCheat.h"

#ifndef NDEBUG

#include "Engine/Core/Log.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Gear/Basics/IEquipmentsManager.h"
#include "Inventories/Basics/InventoriesManager.h"

namespace Implementations::Gear {

void EquipmentsCheat::Construct(IEquipmentsManager& equipmentsManager, Inventories::InventoriesManager& inventoriesManager) {
  _equipmentsManager = &equipmentsManager;
  _inventoriesManager = &inventoriesManager;
}

void EquipmentsCheat::EquipItem() {
  if (!_equipmentsManager || !_targetEquipment) return;
  _targetEquipment->SetValue(_targetItem);
  _equipmentsManager->EquipItem(_targetEquipment->Class(), _targetItem);
}

void EquipmentsCheat::UnequipItem() {
  if (!_equipmentsManager || !_targetEquipment) return;
  _targetEquipment->SetValue(_targetItem);
  _equipmentsManager->UnequipItem(_targetEquipment->Class());
}

void EquipmentsCheat::LogEquippedItem() const {
  if (!_equipmentsManager || !_targetEquipment) return;
  Engine::Log::Info("{} : {}", GetGameObject().Name(), _equipmentsManager->GetEquippedItemId(_targetEquipment->Class()));
}

std::vector<std::string> EquipmentsCheat::GetOwnedItemsIds() const {
  std::vector<std::string> ids{std::string()};
  // Without the inventory service the list still holds its one empty entry, so the result is never
  // empty.
  if (!_inventoriesManager) return ids;
  // A kind owned as two separate items appears twice, since nothing here removes duplicates.
  for (const auto& item : _inventoriesManager->GetItems())
    if (!item->DataId().empty()) ids.push_back(item->DataId());
  return ids;
}

void EquipmentsCheat::Serialize(Engine::JsonArchive& archive) {
  archive.Field("_targetItem", _targetItem);
  archive.Field("_targetEquipment", _targetEquipment);
}

}  // namespace Implementations::Gear

#endif
