/*
 * Performs a dash in two phases that share `_isChanneling`. Enter starts the Charge coroutine,
 * which waits out the charge-up and then switches speed and markers, while LogicUpdate runs each
 * frame and only turns the unit until that flag falls. After that LogicUpdate drives the move
 * position to the target and completes on arrival. Exit undoes whatever either phase has left on
 * the unit, so it must run even after a completed dash.
 */
#include "Units/Specifics/States/DashToTargetState.h"

#include <glm/geometric.hpp>

#include "Engine/Scene/Transform.h"
#include "Engine/Tasks/Waits.h"
#include "Units/Specifics/States/Detail/UnitStateInputs.h"
#include "Vocabulary/Attributes/GameplayMarkers.h"
#include "Vocabulary/Attributes/GameplayNumbers.h"
#include "Vocabulary/Attributes/GameplayPositions.h"
#include "Vocabulary/Attributes/MovementSpeedAttribute.h"
#include "Vocabulary/Tags/EquipmentsTags.h"
#include "Vocabulary/Tags/GameplayTags.h"

namespace Implementations::AI {

using Combat::DashAttribute;
using Combat::DashChargingAttribute;
using Equipments::CharacteristicsTag;
using Gameplay::EffectsTag;
using Gameplay::VariablesTag;

DashToTargetState::DashToTargetState(Fundamentals::IAttributable& unit, Engine::Transform& transform,
                                     DashTargetPicker picker, float stopDistance, float channelingDuration)
    : _unit(&unit),
      _transform(&transform),
      _dashTargetPositionController(std::move(picker)),
      _stopDistance(stopDistance),
      _channelingDuration(channelingDuration),
      _dashTargetPositionAttribute(Detail::RequireAttribute<VariablesTag, Combat::DashTargetPositionAttribute>(
          unit, "DashToTargetState", "VariablesTag DashTargetPositionAttribute")),
      _movePositionAttribute(Detail::RequireAttribute<VariablesTag, Combat::MovePositionAttribute>(
          unit, "DashToTargetState", "VariablesTag MovePositionAttribute")),
      _rotationSpeedAttribute(Detail::RequireAttribute<CharacteristicsTag, Combat::RotationSpeedAttribute>(
          unit, "DashToTargetState", "CharacteristicsTag RotationSpeedAttribute")),
      _movementSpeedAttribute(Detail::RequireAttribute<CharacteristicsTag, Combat::MovementSpeedAttribute>(
          unit, "DashToTargetState", "CharacteristicsTag MovementSpeedAttribute")),
      _dashSpeedAttribute(Detail::RequireAttribute<CharacteristicsTag, Combat::DashSpeedAttribute>(
          unit, "DashToTargetState", "CharacteristicsTag DashSpeedAttribute")) {}

void DashToTargetState::Enter(IStateMachine& machine) {
  BaseState::Enter(machine);
  Engine::Transform* transform = _transform.Get();
  if (_dashTargetPositionController && transform != nullptr) _dashTargetPositionController(*_unit, *transform);
  // The dash is spent at entry, so leaving during the charge-up doesn't give it back.
  if (auto dashesLeft = _unit->GetAttribute<VariablesTag, Combat::DashesLeftAttribute>()) dashesLeft->DecreaseValue(1);
  _unit->AddAttribute<EffectsTag, DashChargingAttribute>();
  // Set before Charge starts, because Charge clears it; set afterwards, a wait that ended at once
  // would leave the state channeling.
  _isChanneling = true;
  _visit.Begin();
  Charge(_visit.Token()).Forget();
}

Engine::Task<> DashToTargetState::Charge(Engine::CancellationToken token) {
  co_await Engine::Delay(_channelingDuration, token);
  // The old speed must be saved before it is overwritten. With a speed of 4 and a dash speed of
  // 12, 4 is kept, the unit runs at 12, and Exit writes 4 back.
  _speedBeforeDash = _movementSpeedAttribute->Value();
  _movementSpeedAttribute->SetValue(_dashSpeedAttribute->Value());
  _unit->RemoveAttribute<EffectsTag, DashChargingAttribute>();
  _isChanneling = false;
  _unit->AddAttribute<EffectsTag, DashAttribute>();
}

void DashToTargetState::LogicUpdate() {
  Engine::Transform* transform = _transform.Get();
  // Read anew each frame, so a target position changed during the dash redirects it. With none
  // held, the frame does nothing and the stage stays as it is.
  const auto& target = _dashTargetPositionAttribute->Value();
  if (transform == nullptr || !target) return;
  if (_isChanneling) {
    Detail::TurnTowards(*transform, *target, *_rotationSpeedAttribute);
    return;
  }
  if (glm::distance(transform->Position(), *target) > _stopDistance) {
    // Writes only on a real change, so a steady target doesn't set the attribute again every
    // frame.
    if (Detail::Differ(_movePositionAttribute->Value(), *target)) _movePositionAttribute->SetValue(*target);
    _stage = StateStage::Running;
    return;
  }
  Detail::TurnTowards(*transform, *target, *_rotationSpeedAttribute);
  if (Detail::Differ(_movePositionAttribute->Value(), transform->Position())) StopUnit();
  // Arrival removes the marker, but the dash speed stays until Exit.
  _unit->RemoveAttribute<EffectsTag, DashAttribute>();
  _stage = StateStage::Completed;
}

void DashToTargetState::Exit() {
  // Cancels the charge-up first, so it can't raise the speed or add DashAttribute after the
  // cleanup below.
  _visit.End();
  _isChanneling = false;
  _unit->RemoveAttribute<EffectsTag, DashChargingAttribute>();
  _unit->RemoveAttribute<EffectsTag, DashAttribute>();
  // Empty when the charge-up never finished; the speed was not touched then and is left alone.
  if (_speedBeforeDash) _movementSpeedAttribute->SetValue(*_speedBeforeDash);
  _speedBeforeDash.reset();
  StopUnit();
}

void DashToTargetState::StopUnit() {
  if (const Engine::Transform* transform = _transform.Get()) Detail::Stop(*_movePositionAttribute, *transform);
}

}  // namespace Implementations::AI
