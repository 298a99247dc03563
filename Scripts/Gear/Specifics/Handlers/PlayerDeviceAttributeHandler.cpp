/*
 * Adds the player's damage bonuses to a weapon as it becomes the active device. A new device first
 * goes through the base handling, then receives the upgrade increment and the bag factor, each
 * computed from the injected managers. A separate subscription, alive between enable and disable,
 * applies the bag factor again when a bag is equipped. Any manager may be absent, in which case
 * the bonus that depends on it is skipped.
 */
#include "Gear/Specifics/Handlers/PlayerDeviceAttributeHandler.h"

#include "Combat/Specifics/Devices/UsableDevice.h"
#include "Engine/Core/Log.h"
#include "Fundamentals/Specifics/Tags/AttributeModelTags.h"
#include "Gear/Basics/EquipmentsUpgradeManager.h"
#include "Gear/Basics/IEquipmentsManager.h"
#include "Gear/Basics/StatsManager.h"
#include "Items/Basics/ItemsManager.h"
#include "Items/Specifics/Attributes/ItemAttribute.h"
#include "Status/Basics/OperationInfo.h"
#include "Vocabulary/Attributes/CharacteristicNumbers.h"
#include "Vocabulary/Tags/EquipmentsTags.h"
#include "Vocabulary/Tags/GameplayTags.h"

namespace Implementations::Gear {
namespace {

// The result is a plain pointer that owns nothing, so the managers must outlive this handler.
template <class T>
T* FirstOf(const std::vector<std::shared_ptr<T>>& all) {
  return all.empty() ? nullptr : all.front().get();
}

// Both bonuses target the same damage attribute and differ just in id, operation type and value.
Status::OperationInfo DamageOperation(std::string id, Status::OperationType type, float value) {
  return Status::OperationInfo(std::move(id),
                               Status::AttributeKey{std::make_shared<Equipments::CharacteristicsTag>(),
                                                    std::make_shared<Equipments::DamageAttribute>()},
                               type, value, true, 1.0f, false);
}

}  // namespace

void PlayerDeviceAttributeHandler::Construct(std::vector<std::shared_ptr<IEquipmentsManager>> equipmentsManagers,
                                             std::vector<std::shared_ptr<Items::ItemsManager>> itemsManagers,
                                             std::vector<std::shared_ptr<StatsManager>> statsManagers,
                                             std::vector<std::shared_ptr<EquipmentsUpgradeManager>> upgradeManagers) {
  _equipmentsManager = FirstOf(equipmentsManagers);
  _itemsManager = FirstOf(itemsManagers);
  _statsManager = FirstOf(statsManagers);
  _equipmentsUpgradeManager = FirstOf(upgradeManagers);
}

void PlayerDeviceAttributeHandler::OnEnable() {
  Combat::MainDeviceAttributeHandler::OnEnable();
  if (_equipmentsManager)
    _equippedToken = _equipmentsManager->OnItemEquipped.Subscribe(
        [this](EquipmentAttribute& slot) {
          // Classes are compared by address, so only a slot of exactly the bag class passes.
          // Upgrades are not touched here, as a bag has no part in their sum.
          if (&slot.Class() != &BagAttribute::StaticClass()) return;
          if (Combat::Device* device = ActiveDevice().Get()) ApplyBagModifier(*device);
        },
        Liveness());
}

void PlayerDeviceAttributeHandler::OnDisable() {
  Combat::MainDeviceAttributeHandler::OnDisable();
  if (_equipmentsManager) _equipmentsManager->OnItemEquipped.Unsubscribe(_equippedToken);
  _equippedToken = {};
}

void PlayerDeviceAttributeHandler::HandleAttributeAdding(Combat::Device* device) {
  // The active device is turned away before the base sees it, so a repeated notice does not apply
  // the bonuses again. A null device still reaches the base when another device was active, but
  // gets no bonus.
  if (device == ActiveDevice().Get()) return;
  Combat::MainDeviceAttributeHandler::HandleAttributeAdding(device);
  if (device == nullptr) return;
  ApplyUpgradeModifier(*device);
  ApplyBagModifier(*device);
}

void PlayerDeviceAttributeHandler::ApplyUpgradeModifier(Combat::Device& device) {
  auto* usable = dynamic_cast<Combat::UsableDevice*>(&device);
  if (!usable || !_itemsManager || !_equipmentsUpgradeManager) return;
  // The device itself carries the id of the item it was made from; without that id neither the
  // base damage nor the upgrade record can be looked up.
  const auto itemId = device.GetAttribute<Gameplay::ParametersTag, Items::ItemAttribute>();
  if (!itemId || itemId->Value().empty()) return;
  const auto data = _itemsManager->GetItemData(itemId->Value());
  const auto record = _equipmentsUpgradeManager->GetUpgradeData(itemId->Value());
  if (!data || !record) return;
  const auto damage = data->GetAttribute<Equipments::CharacteristicsTag, Equipments::DamageAttribute>();
  if (!damage) return;
  // The level stays 1 unless the worn main weapon is the same item kind as this device, so a
  // device of another kind does not inherit the worn weapon's level.
  int level = 1;
  if (_equipmentsManager)
    if (const auto worn = _equipmentsManager->GetEquippedItem<MainWeaponAttribute>();
        worn && worn->DataId() == itemId->Value())
      level = ItemLevelOf(*worn);
  // With damage 10, modifier 0.5 and level 3, the step is 5 and the loop runs twice, giving an
  // increment of 10. At level 1 it does not run, and an increment of 0 is applied.
  const float step = damage->Value() * record->StatsModifier();
  float sum = 0.0f;
  for (int i = 1; i < level; ++i) sum += step;
  usable->ApplyOperationInfo(DamageOperation("Meta Upgrade Modifier", Status::OperationType::Increment, sum));
}

void PlayerDeviceAttributeHandler::ApplyBagModifier(Combat::Device& device) {
  auto* usable = dynamic_cast<Combat::UsableDevice*>(&device);
  if (!usable || !_statsManager) return;
  usable->ApplyOperationInfo(
      DamageOperation("Bag Modifier", Status::OperationType::Multiply, _statsManager->GetBagModifier()));
}

}  // namespace Implementations::Gear
