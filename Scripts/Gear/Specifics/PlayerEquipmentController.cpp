/*
 * Mirrors the player's equipped main weapon, hat and armor from the equipment manager onto the
 * player unit. All three are copied on enable, and afterwards a change event copies the slot of
 * its kind again. The unit's slots receive item data ids, which the handlers on the unit can
 * follow.
 */
#include "Gear/Specifics/PlayerEquipmentController.h"

#include "Engine/Content/ObjectReferences.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Gear/Basics/IEquipmentsManager.h"
#include "Vocabulary/Tags/EquipmentsTags.h"

namespace Implementations::Gear {

void PlayerEquipmentController::Construct(std::vector<std::shared_ptr<IEquipmentsManager>> equipmentsManagers) {
  _equipmentsManager = equipmentsManagers.empty() ? nullptr : equipmentsManagers.front().get();
}

// The id is read from the manager, not from the event. With nothing equipped, or an item without a
// data id, the unit's slot keeps its value; a missing slot is added only when there is an id to
// store.
template <class TSlot>
void PlayerEquipmentController::Copy() {
  Units::Unit* player = _player.Get();
  if (!player || !_equipmentsManager) return;
  const auto item = _equipmentsManager->GetEquippedItem<TSlot>();
  if (!item || item->DataId().empty()) return;
  auto slot = player->GetAttribute<Equipments::EquipmentsTag, TSlot>();
  if (!slot) {
    slot = std::make_shared<TSlot>();
    player->AddAttribute<Equipments::EquipmentsTag, TSlot>(nullptr, slot);
  }
  slot->SetValue(item->DataId());
}

void PlayerEquipmentController::OnEnable() {
  if (!_equipmentsManager) return;
  _changedToken = _equipmentsManager->OnEquipmentChanged.Subscribe(
      [this](EquipmentAttribute& attribute) { OnEquipmentChangedHandler(attribute); }, Liveness());
  Copy<MainWeaponAttribute>();
  Copy<HatAttribute>();
  Copy<ArmorAttribute>();
}

void PlayerEquipmentController::OnDisable() {
  if (_equipmentsManager) _equipmentsManager->OnEquipmentChanged.Unsubscribe(_changedToken);
  _changedToken = {};
}

void PlayerEquipmentController::OnEquipmentChangedHandler(EquipmentAttribute& attribute) {
  // Equipment that is neither weapon, hat nor armor is ignored.
  if (Fundamentals::IsInstance<WeaponAttribute>(attribute)) Copy<MainWeaponAttribute>();
  else if (Fundamentals::IsInstance<HatAttribute>(attribute)) Copy<HatAttribute>();
  else if (Fundamentals::IsInstance<ArmorAttribute>(attribute)) Copy<ArmorAttribute>();
}

void PlayerEquipmentController::Serialize(Engine::JsonArchive& archive) { archive.Field("_player", _player); }

}  // namespace Implementations::Gear
