/*
 * Runs one attack by putting marker attributes on the unit and waiting for an attack marker to go
 * away. Enter chooses which container to watch, the held device or the unit itself, and subscribes
 * before it adds the marker that starts the attack. From then on two paths end the attack: the
 * removal event through HandleAttributeRemoving, and the per-frame check in LogicUpdate. Both
 * finish by setting the stage to Completed, while the subscription itself stays until Exit, the
 * next Enter or destruction.
 */
#include "Units/Specifics/States/AttackState.h"

#include "Combat/Specifics/Attributes/DeviceAttribute.h"
#include "Combat/Specifics/Devices/Device.h"
#include "Engine/Scene/Transform.h"
#include "Units/Specifics/Conditions/Detail/ConditionInputs.h"
#include "Units/Specifics/States/Detail/UnitStateInputs.h"
#include "Vocabulary/Attributes/CombatTargetAttribute.h"
#include "Vocabulary/Attributes/GameplayMarkers.h"
#include "Vocabulary/Attributes/GameplayNumbers.h"
#include "Vocabulary/Interfaces/ICombatTarget.h"
#include "Vocabulary/Tags/EquipmentsTags.h"
#include "Vocabulary/Tags/GameplayTags.h"

namespace Implementations::AI {

using Combat::AttackEffectAttribute;
using Gameplay::EffectsTag;

// The device attribute is looked up before the delegated constructor runs, so a unit that lacks
// several required attributes is reported for DeviceAttribute first.
AttackState::AttackState(Fundamentals::IAttributable& unit, Engine::Transform& transform, bool rotateToTarget)
    : AttackState(unit, transform, rotateToTarget,
                  Detail::RequireAttribute<Gameplay::VariablesTag, Combat::DeviceAttribute>(
                      unit, "AttackState", "VariablesTag DeviceAttribute")) {}

AttackState::AttackState(Fundamentals::IAttributable& unit, Engine::Transform& transform, bool rotateToTarget,
                         std::shared_ptr<Combat::DeviceAttribute> deviceAttribute)
    : _unit(&unit),
      _transform(&transform),
      _rotateToTarget(rotateToTarget),
      _combatTargetAttribute(Detail::RequireAttribute<Gameplay::VariablesTag, Combat::CombatTargetAttribute>(
          unit, "AttackState", "VariablesTag CombatTargetAttribute")),
      _rotationSpeedAttribute(Detail::RequireAttribute<Equipments::CharacteristicsTag, Combat::RotationSpeedAttribute>(
          unit, "AttackState", "CharacteristicsTag RotationSpeedAttribute")),
      _deviceAttribute(std::move(deviceAttribute)) {}

AttackState::~AttackState() {
  // The unit may be gone already at teardown; its subscription checks `_life` instead.
  if (Combat::Device* device = _watchedDevice.Get()) device->OnAttributeRemoved.Unsubscribe(_removedToken);
}

void AttackState::Enter(IStateMachine& machine) {
  BaseState::Enter(machine);
  // Drops a watch left by an earlier entry that had no Exit, so one removal can't be handled
  // twice.
  Unsubscribe();
  if (Detail::LiveTarget(*_combatTargetAttribute) == nullptr) {
    _stage = StateStage::Completed;
    return;
  }
  // The weak pointer expires with the state, so an event raised by a unit that outlasts its
  // subscription check never reaches a dead `this`.
  auto handler = [this, life = std::weak_ptr<int>(_life)](const std::shared_ptr<Fundamentals::ITag>& tag,
                                                          const std::shared_ptr<Fundamentals::IAttribute>& attribute) {
    if (!life.expired()) HandleAttributeRemoving(tag, attribute);
  };
  if (Combat::Device* device = _deviceAttribute->Value().Get()) {
    _watchedDevice = Engine::ComponentHandle<Combat::Device>(device);
    // Subscribing comes before the use request, so a removal that happens while the marker is
    // being added is still seen.
    _removedToken = device->OnAttributeRemoved.Subscribe(handler);
    _unit->AddAttribute<EffectsTag, Combat::UseEffectAttribute>();
  } else {
    _watchingUnit = true;
    _removedToken = _unit->OnAttributeRemoved.Subscribe(handler);
    _unit->AddAttribute<EffectsTag, AttackEffectAttribute>();
  }
}

bool AttackState::TurnToTarget() {
  const Combat::ICombatTarget* target = Detail::LiveTarget(*_combatTargetAttribute);
  Engine::Transform* transform = _transform.Get();
  if (target != nullptr && _rotateToTarget && transform != nullptr)
    Detail::TurnTowards(*transform, target->Transform()->Position(), *_rotationSpeedAttribute);
  // The result tells only whether a target exists; it is true even when rotation is off or the
  // transform is gone.
  return target != nullptr;
}

void AttackState::LogicUpdate() {
  const bool hasTarget = TurnToTarget();
  if (hasTarget && !_unit->ContainAttribute<EffectsTag, Combat::StopAttackAttribute>()) return;
  _unit->RemoveAttribute<EffectsTag, AttackEffectAttribute>();
  _stage = StateStage::Completed;
}

void AttackState::Exit() { Unsubscribe(); }

void AttackState::HandleAttributeRemoving(const std::shared_ptr<Fundamentals::ITag>& tag,
                                          const std::shared_ptr<Fundamentals::IAttribute>& attribute) {
  if (!tag || !attribute || tag->Id() != Fundamentals::TagOf<EffectsTag>() ||
      !Fundamentals::IsInstance<AttackEffectAttribute>(*attribute))
    return;
  // Looks at the device held now, not the one watched since entry: if the attribute was emptied
  // meanwhile, no refresh is asked for.
  if (_deviceAttribute->Value().Get() != nullptr) _unit->AddAttribute<EffectsTag, Combat::RefreshEffectAttribute>();
  _unit->RemoveAttribute<EffectsTag, AttackEffectAttribute>();
  _stage = StateStage::Completed;
}

void AttackState::Unsubscribe() {
  // One token serves both kinds of watch, because an entry takes exactly one of them. A destroyed
  // device yields null here and needs no unsubscribing.
  if (Combat::Device* device = _watchedDevice.Get()) device->OnAttributeRemoved.Unsubscribe(_removedToken);
  if (_watchingUnit) _unit->OnAttributeRemoved.Unsubscribe(_removedToken);
  _watchedDevice = {};
  _watchingUnit = false;
  _removedToken = {};
}

}  // namespace Implementations::AI
