/*
 * Keeps asking the unit to use its device on the combat target, and follows the device's reload
 * markers through two event subscriptions. Enter subscribes, LogicUpdate turns and requests uses
 * once the delay has passed, and Exit unsubscribes. The event callbacks act between updates and
 * share _stage with LogicUpdate, which does nothing once the stage is Completed.
 */
#include "Units/Specifics/States/ShootingState.h"

#include "Combat/Specifics/Attributes/DeviceAttribute.h"
#include "Combat/Specifics/Devices/Device.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Time/Time.h"
#include "Units/Specifics/Conditions/Detail/ConditionInputs.h"
#include "Units/Specifics/States/Detail/UnitStateInputs.h"
#include "Vocabulary/Attributes/CombatTargetAttribute.h"
#include "Vocabulary/Attributes/GameplayMarkers.h"
#include "Vocabulary/Attributes/GameplayNumbers.h"
#include "Vocabulary/Interfaces/ICombatTarget.h"
#include "Vocabulary/Tags/EquipmentsTags.h"
#include "Vocabulary/Tags/GameplayTags.h"

namespace Implementations::AI {

using Combat::RefreshEffectAttribute;
using Combat::ReloadEffectAttribute;
using Combat::ReloadRequiredAttribute;
using Gameplay::EffectsTag;

namespace {

bool IsEffect(const std::shared_ptr<Fundamentals::ITag>& tag) {
  return tag && tag->Id() == Fundamentals::TagOf<EffectsTag>();
}

}  // namespace

ShootingState::ShootingState(Fundamentals::IAttributable& unit, Engine::Transform& transform, float startDelay)
    : _unit(&unit),
      _transform(&transform),
      _startDelay(startDelay),
      _combatTargetAttribute(Detail::RequireAttribute<Gameplay::VariablesTag, Combat::CombatTargetAttribute>(
          unit, "ShootingState", "VariablesTag CombatTargetAttribute")),
      _deviceAttribute(Detail::RequireAttribute<Gameplay::VariablesTag, Combat::DeviceAttribute>(
          unit, "ShootingState", "VariablesTag DeviceAttribute")),
      _rotationSpeedAttribute(Detail::RequireAttribute<Equipments::CharacteristicsTag, Combat::RotationSpeedAttribute>(
          unit, "ShootingState", "CharacteristicsTag RotationSpeedAttribute")) {}

// The callbacks capture this, so they must be removed before the object goes away, even if Exit
// was never called.
ShootingState::~ShootingState() { Unsubscribe(); }

void ShootingState::Enter(IStateMachine& machine) {
  BaseState::Enter(machine);
  // Entering twice without an Exit would otherwise overwrite the tokens and leave the earlier
  // subscriptions in place.
  Unsubscribe();
  Combat::Device* device = _deviceAttribute->Value().Get();
  if (Detail::LiveTarget(*_combatTargetAttribute) == nullptr || device == nullptr) {
    _stage = StateStage::Completed;
    return;
  }
  // The device is remembered separately because the device attribute may hold another one by the
  // time of unsubscribing, and the tokens belong to the device that issued them.
  _watchedDevice = Engine::ComponentHandle<Combat::Device>(device);
  _addedToken = device->OnAttributeAdded.Subscribe(
      [this](const std::shared_ptr<Fundamentals::ITag>& tag, const std::shared_ptr<Fundamentals::IAttribute>& attribute) {
        // The tag is checked as well as the type, so a marker of the same type under another tag
        // is ignored.
        if (IsEffect(tag) && attribute && Fundamentals::IsInstance<ReloadRequiredAttribute>(*attribute))
          _unit->AddAttribute<EffectsTag, RefreshEffectAttribute>();
      });
  _removedToken = device->OnAttributeRemoved.Subscribe(
      [this](const std::shared_ptr<Fundamentals::ITag>& tag, const std::shared_ptr<Fundamentals::IAttribute>& attribute) {
        if (IsEffect(tag) && attribute && Fundamentals::IsInstance<ReloadEffectAttribute>(*attribute))
          _stage = StateStage::Completed;
      });
  // A marker that was already on the device before subscribing raises no added event here, so it
  // has to be looked up. The subscriptions stay in place until Exit even though the stage is
  // Completed.
  if (device->ContainAttribute<EffectsTag, ReloadRequiredAttribute>()) {
    _unit->AddAttribute<EffectsTag, RefreshEffectAttribute>();
    _stage = StateStage::Completed;
  }
}

void ShootingState::LogicUpdate() {
  if (_stage == StateStage::Completed) return;
  // The delay runs from entry whether or not there is a live target, so a target found late is not
  // made to wait again.
  _delayWatch.Tick(Engine::Time::DeltaTime());
  if (!_delayWatch.Check(_startDelay)) return;
  const Combat::ICombatTarget* target = Detail::LiveTarget(*_combatTargetAttribute);
  Engine::Transform* transform = _transform.Get();
  // Losing the target only pauses the requests; the stage does not change.
  if (target == nullptr || transform == nullptr) return;
  Detail::TurnTowards(*transform, target->Transform()->Position(), *_rotationSpeedAttribute);
  _unit->AddAttribute<EffectsTag, Combat::UseEffectAttribute>();
}

void ShootingState::Exit() {
  // The delay is cleared on leaving, so the next entry waits the full startDelay again.
  _delayWatch.Reset();
  Unsubscribe();
}

void ShootingState::Unsubscribe() {
  if (Combat::Device* device = _watchedDevice.Get()) {
    device->OnAttributeAdded.Unsubscribe(_addedToken);
    device->OnAttributeRemoved.Unsubscribe(_removedToken);
  }
  // Clearing the handle and tokens lets Exit, Enter and the destructor each call this without
  // removing a subscription twice.
  _watchedDevice = {};
  _addedToken = {};
  _removedToken = {};
}

}  // namespace Implementations::AI
