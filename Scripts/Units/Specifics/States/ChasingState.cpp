/*
 * Steers the unit by rewriting its move position each frame from the combat target's current
 * place. Each LogicUpdate decides afresh between running on, stopping within reach and stopping
 * for lack of a target, so the stage follows the latest frame. Exit leaves the move position at
 * the unit's own place.
 */
#include "Units/Specifics/States/ChasingState.h"

#include <glm/geometric.hpp>

#include "Engine/Scene/Transform.h"
#include "Units/Specifics/Conditions/Detail/ConditionInputs.h"
#include "Units/Specifics/States/Detail/UnitStateInputs.h"
#include "Vocabulary/Attributes/CombatTargetAttribute.h"
#include "Vocabulary/Attributes/GameplayNumbers.h"
#include "Vocabulary/Attributes/GameplayPositions.h"
#include "Vocabulary/Interfaces/ICombatTarget.h"
#include "Vocabulary/Tags/EquipmentsTags.h"
#include "Vocabulary/Tags/GameplayTags.h"

namespace Implementations::AI {

using Combat::CombatTargetAttribute;
using Combat::MovePositionAttribute;
using Combat::RotationSpeedAttribute;

ChasingState::ChasingState(Fundamentals::IAttributable& unit, Engine::Transform& transform, float stopDistance)
    : _transform(&transform),
      _stopDistance(stopDistance),
      _combatTargetAttribute(Detail::RequireAttribute<Gameplay::VariablesTag, CombatTargetAttribute>(
          unit, "ChasingState", "VariablesTag CombatTargetAttribute")),
      _movePositionAttribute(Detail::RequireAttribute<Gameplay::VariablesTag, MovePositionAttribute>(
          unit, "ChasingState", "VariablesTag MovePositionAttribute")),
      _rotationSpeedAttribute(Detail::RequireAttribute<Equipments::CharacteristicsTag, RotationSpeedAttribute>(
          unit, "ChasingState", "CharacteristicsTag RotationSpeedAttribute")) {}

void ChasingState::LogicUpdate() {
  Engine::Transform* transform = _transform.Get();
  if (transform == nullptr) return;
  const Combat::ICombatTarget* target = Detail::LiveTarget(*_combatTargetAttribute);
  if (target == nullptr) {
    Detail::Stop(*_movePositionAttribute, *transform);
    _stage = StateStage::Completed;
    return;
  }
  const glm::vec3 position = target->Transform()->Position();
  // The radius is taken off so that large targets are reached at their edge. With a distance of 5,
  // a radius of 1 and a stop distance of 3, 4 > 3 keeps running; at a distance of 4, 3 > 3 is
  // false and the unit stops.
  if (glm::distance(transform->Position(), position) - target->Radius() > _stopDistance) {
    _movePositionAttribute->SetValue(position);
    // Takes back an earlier Completed when the target has moved out of reach again.
    _stage = StateStage::Running;
    return;
  }
  Detail::Stop(*_movePositionAttribute, *transform);
  Detail::TurnTowards(*transform, position, *_rotationSpeedAttribute);
  _stage = StateStage::Completed;
}

void ChasingState::Exit() {
  if (Engine::Transform* transform = _transform.Get()) Detail::Stop(*_movePositionAttribute, *transform);
}

}  // namespace Implementations::AI
