/*
 * Tests whether the unit looks towards its move target position closely enough, using its current
 * position and forward direction on each check.
 */
#include "Units/Specifics/Conditions/FacingMoveTargetCondition.h"

#include <optional>

#include "AIStateMachine/Basics/FacingMeasure.h"
#include "Engine/Scene/Transform.h"
#include "Units/Specifics/Conditions/Detail/ConditionInputs.h"
#include "Vocabulary/Attributes/GameplayPositions.h"

namespace Implementations::AI {

// Throws when the unit has no such attribute, so `Check` can dereference the pointer without
// testing it.
FacingMoveTargetCondition::FacingMoveTargetCondition(const Fundamentals::IAttributable& container,
                                                     Engine::Transform& transform, float angleError)
    : _moveTargetPositionAttribute(Detail::RequireVariable<Combat::MoveTargetPositionAttribute>(
          container, "FacingMoveTargetCondition", "MoveTargetPositionAttribute")),
      _transform(&transform),
      _angleError(angleError) {}

bool FacingMoveTargetCondition::Check() {
  const Engine::Transform* own = _transform.Get();
  const std::optional<glm::vec3>& position = _moveTargetPositionAttribute->Value();
  if (own == nullptr || !position) return false;
  // The limit is on the scale of `FacingMeasure`, where smaller means facing more directly, so
  // raising it accepts a wider spread of directions.
  return FacingMeasure(own->Position(), own->Forward(), *position) <= _angleError;
}

}  // namespace Implementations::AI
