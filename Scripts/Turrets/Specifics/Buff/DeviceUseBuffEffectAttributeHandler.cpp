/*
 * Spreads a tool's statuses over the player's units and their weapons when a marker attribute
 * appears on the tool. Construct looks the units controller up and asks to hear of later changes.
 * HandleAttributeAdding filters incoming attributes and starts the Buff coroutine, which applies
 * the statuses, waits out the cooldown and removes the marker at its end. The two share
 * _onCooldown, and Buff checks a handle to its own handler after each suspension, since the object
 * may be destroyed while it waits.
 */
#include "Turrets/Specifics/Buff/DeviceUseBuffEffectAttributeHandler.h"

#include <string>
#include <vector>

#include "Combat/Specifics/Attributes/GameplayReferences.h"
#include "Combat/Specifics/Devices/UsableDevice.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Engine/Tasks/Waits.h"
#include "Engine/Time/Time.h"
#include "Events/Specifics/GameEvents.h"
#include "Status/Basics/ImposedStatusesAttribute.h"
#include "Status/Specifics/StatusesController.h"
#include "Vocabulary/Attributes/CharacteristicNumbers.h"
#include "Vocabulary/Attributes/GameplayMarkers.h"
#include "Vocabulary/Attributes/StatusMarkers.h"
#include "Vocabulary/Tags/EquipmentsTags.h"
#include "Vocabulary/Tags/GameplayTags.h"

namespace Implementations::Turrets {

namespace {

// The usable weapon a unit's device attribute holds, or null.
template <class TDeviceAttribute>
Combat::UsableDevice* UsableWeapon(const Units::Unit& unit) {
  const auto device = unit.GetAttribute<Gameplay::VariablesTag, TDeviceAttribute>();
  // A missing attribute and a device of another type both end as null, which BuffWeapon accepts.
  return device ? dynamic_cast<Combat::UsableDevice*>(device->Value().Get()) : nullptr;
}

void BuffWeapon(Combat::UsableDevice* weapon, const std::string& statusId, const Fundamentals::IAttributable& origin) {
  if (weapon == nullptr) return;
  if (Status::StatusesController* statuses = weapon->GetStatusesController()) statuses->ApplyStatus(statusId, &origin);
}

}  // namespace

void DeviceUseBuffEffectAttributeHandler::Construct(Data::DataManager& dataManager,
                                                    std::vector<std::shared_ptr<Events::EventsManager>> eventsManager) {
  // The list is optional and may hold several buses: the last one is used, and an empty list
  // leaves the events unreported.
  if (!eventsManager.empty()) _eventsManager = eventsManager.back();
  // The lookup's result goes through the same handler as later updates, so both paths set the
  // handle alike.
  OnUnitsControllerChangedHandler(dataManager.GetData<PlayerUnitsController>(
      _unitsControllerId, Data::DataUpdateHandler<PlayerUnitsController>(
                              *this, &DeviceUseBuffEffectAttributeHandler::OnUnitsControllerChangedHandler)));
}

void DeviceUseBuffEffectAttributeHandler::OnUnitsControllerChangedHandler(PlayerUnitsController* controller) {
  _playerUnitsController = Engine::ComponentHandle<PlayerUnitsController>(controller);
}

void DeviceUseBuffEffectAttributeHandler::Serialize(Engine::JsonArchive& archive) {
  AttributeHandler::Serialize(archive);
  archive.Field("_unitsControllerId", _unitsControllerId);
}

void DeviceUseBuffEffectAttributeHandler::HandleAttributeAdding(
    const std::shared_ptr<Fundamentals::ITag>& tag, const std::shared_ptr<Fundamentals::IAttribute>& attribute) {
  AttributeHandler::HandleAttributeAdding(tag, attribute);
  if (!tag || tag->Id() != Fundamentals::TagOf<Gameplay::EffectsTag>()) return;
  if (!attribute || !Fundamentals::IsInstance<Combat::UseBuffEffect>(*attribute)) return;
  if (_onCooldown) return;  // the tool keeps its marker until the running cooldown ends
  Buff().Forget();
}

Engine::Task<> DeviceUseBuffEffectAttributeHandler::Buff() {
  // The step cannot be cancelled; a destroyed handler reads as none through its handle.
  const Engine::ComponentHandle<DeviceUseBuffEffectAttributeHandler> self(this);
  co_await Engine::NextFrame(Engine::FramePhase::Update, {});
  if (!self.IsValid()) co_return;
  Fundamentals::IAttributable* tool = GetAttributable();
  if (tool == nullptr) co_return;
  const auto imposed = tool->GetAttribute<Gameplay::StatusesTag, Status::ImposedStatusesAttribute>();
  PlayerUnitsController* controller = _playerUnitsController.Get();
  if (imposed && controller != nullptr) {
    const std::vector<std::string> ids = imposed->Value();  // applying may change the tool's list
    const auto* device = dynamic_cast<const Combat::Device*>(tool);
    // The holder's name stays empty when the tool is no device or its owner is no component; the
    // event is fired all the same.
    const auto* owner = device ? dynamic_cast<const Engine::Component*>(device->Owner()) : nullptr;
    const std::string holder = owner ? owner->GetGameObject().Name() : std::string();
    for (const std::string& id : ids) {
      // Copied afresh for each status, so a companion that joins or leaves while a status is
      // applied cannot invalidate the inner loop.
      const std::vector<PlayerUnitsController::UnitHandle> units = controller->Units();
      for (const PlayerUnitsController::UnitHandle& handle : units) {
        Units::Unit* unit = handle.Get();
        if (unit == nullptr) continue;
        unit->ApplyStatus(id, tool);
        if (_eventsManager) _eventsManager->Fire(Events::StatusAppliedEvent{id, unit->GetGameObject().Name(), holder});
        BuffWeapon(UsableWeapon<Combat::MainDeviceAttribute>(*unit), id, *tool);
        BuffWeapon(UsableWeapon<Combat::SecondDeviceAttribute>(*unit), id, *tool);
      }
    }
  }
  const double start = Engine::Time::TimeSinceStart();
  _onCooldown = true;
  // A missing duration counts as 0, as does a missing attack rate below. With a rate of 2 and a
  // duration of 3 the wait ends 5 seconds after the start.
  const auto duration = tool->GetAttribute<Gameplay::StatusesTag, Status::CheerBuffDurationAttribute>();
  const double buffDuration = duration ? duration->Value() : 0.0;
  co_await Engine::WaitUntil(
      [this, self, start, buffDuration] {
        // This check has to come before GetAttributable, which would otherwise run on a destroyed
        // object; returning true ends the wait.
        if (!self.IsValid()) return true;
        const Fundamentals::IAttributable* container = GetAttributable();
        const auto rate =
            container ? container->GetAttribute<Equipments::CharacteristicsTag, Equipments::AttackRateAttribute>() : nullptr;
        return Engine::Time::TimeSinceStart() >= start + (rate ? rate->Value() : 0.0) + buffDuration;
      },
      {});
  if (!self.IsValid()) co_return;
  // Cleared before the marker goes, so a marker added in response to the removal is not turned
  // away as still cooling down.
  _onCooldown = false;
  if (Fundamentals::IAttributable* container = GetAttributable())
    container->RemoveAttribute<Gameplay::EffectsTag, Combat::UseBuffEffect>();
}

}  // namespace Implementations::Turrets
