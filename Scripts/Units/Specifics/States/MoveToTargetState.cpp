/*
 * Steers a unit by writing to its move position attribute, leaving the walking itself to whatever
 * reads that attribute. LogicUpdate judges the distance afresh on each call, so a target that
 * moves away after arrival puts the stage back from Completed to Running. The attributes are
 * fetched once in the constructor and shared afterwards, while the transform sits behind a handle
 * that is checked before each use.
 */
#include "Units/Specifics/States/MoveToTargetState.h"

#include <glm/geometric.hpp>

#include "Engine/Scene/Transform.h"
#include "Units/Specifics/States/Detail/UnitStateInputs.h"
#include "Vocabulary/Attributes/GameplayNumbers.h"
#include "Vocabulary/Attributes/GameplayPositions.h"
#include "Vocabulary/Tags/EquipmentsTags.h"
#include "Vocabulary/Tags/GameplayTags.h"

namespace Implementations::AI {

using Combat::MovePositionAttribute;
using Combat::MoveTargetPositionAttribute;
using Combat::RotationSpeedAttribute;

MoveToTargetState::MoveToTargetState(Fundamentals::IAttributable& unit, Engine::Transform& transform,
                                     float stopDistance)
    : _transform(&transform),
      _stopDistance(stopDistance),
      _moveTargetPositionAttribute(Detail::RequireAttribute<Gameplay::VariablesTag, MoveTargetPositionAttribute>(
          unit, "MoveToTargetState", "VariablesTag MoveTargetPositionAttribute")),
      _movePositionAttribute(Detail::RequireAttribute<Gameplay::VariablesTag, MovePositionAttribute>(
          unit, "MoveToTargetState", "VariablesTag MovePositionAttribute")),
      _rotationSpeedAttribute(Detail::RequireAttribute<Equipments::CharacteristicsTag, RotationSpeedAttribute>(
          unit, "MoveToTargetState", "CharacteristicsTag RotationSpeedAttribute")) {}

void MoveToTargetState::LogicUpdate() {
  Engine::Transform* transform = _transform.Get();
  // With the transform gone there is no position to measure from, so the stage keeps its last
  // value.
  if (transform == nullptr) return;
  const auto& target = _moveTargetPositionAttribute->Value();
  if (!target) {
    Detail::Stop(*_movePositionAttribute, *transform);
    _stage = StateStage::Completed;
    return;
  }
  // The distance includes height, and the limit itself counts as arrival: with a stop distance of
  // 2, a unit 2.5 away walks on and one exactly 2 away turns and completes.
  if (glm::distance(transform->Position(), *target) > _stopDistance) {
    if (Detail::Differ(_movePositionAttribute->Value(), *target)) _movePositionAttribute->SetValue(*target);
    _stage = StateStage::Running;
    return;
  }
  Detail::TurnTowards(*transform, *target, *_rotationSpeedAttribute);
  // Repeated updates at the target call Stop only while the move position still differs from the
  // unit's own position.
  if (Detail::Differ(_movePositionAttribute->Value(), transform->Position()))
    Detail::Stop(*_movePositionAttribute, *transform);
  _stage = StateStage::Completed;
}

void MoveToTargetState::Exit() {
  if (Engine::Transform* transform = _transform.Get()) Detail::Stop(*_movePositionAttribute, *transform);
}

}  // namespace Implementations::AI
