#include "Units/Specifics/States/MoveToTargetState.h"

#include <glm/geometric.hpp>

#include "Combat/Specifics/Attributes/GameplayNumbers.h"
#include "Combat/Specifics/Attributes/GameplayPositions.h"
#include "Engine/Scene/Transform.h"
#include "Equipments/Specifics/Tags/EquipmentsTags.h"
#include "Gameplay/Specifics/Tags/GameplayTags.h"
#include "Units/Specifics/States/Detail/UnitStateInputs.h"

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
  if (transform == nullptr) return;
  const auto& target = _moveTargetPositionAttribute->Value();
  if (!target) {
    Detail::Stop(*_movePositionAttribute, *transform);
    _stage = StateStage::Completed;
    return;
  }
  if (glm::distance(transform->Position(), *target) > _stopDistance) {
    if (Detail::Differ(_movePositionAttribute->Value(), *target)) _movePositionAttribute->SetValue(*target);
    _stage = StateStage::Running;
    return;
  }
  Detail::TurnTowards(*transform, *target, *_rotationSpeedAttribute);
  if (Detail::Differ(_movePositionAttribute->Value(), transform->Position()))
    Detail::Stop(*_movePositionAttribute, *transform);
  _stage = StateStage::Completed;
}

void MoveToTargetState::Exit() {
  if (Engine::Transform* transform = _transform.Get()) Detail::Stop(*_movePositionAttribute, *transform);
}

}  // namespace Implementations::AI
