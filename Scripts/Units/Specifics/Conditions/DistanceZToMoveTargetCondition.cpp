/*
 * Tests whether the unit is level with its move target position along z, whatever the gap in x and
 * y.
 */
#include "Units/Specifics/Conditions/DistanceZToMoveTargetCondition.h"

#include <cmath>
#include <optional>

#include "Engine/Scene/Transform.h"
#include "Units/Specifics/Conditions/Detail/ConditionInputs.h"
#include "Vocabulary/Attributes/GameplayPositions.h"

namespace Implementations::AI {

DistanceZToMoveTargetCondition::DistanceZToMoveTargetCondition(const Fundamentals::IAttributable& container,
                                                               Engine::Transform& transform, float distance)
    : _moveTargetPositionAttribute(Detail::RequireVariable<Combat::MoveTargetPositionAttribute>(
          container, "DistanceZToMoveTargetCondition", "MoveTargetPositionAttribute")),
      _transform(&transform),
      _distance(distance) {}

bool DistanceZToMoveTargetCondition::Check() {
  const Engine::Transform* own = _transform.Get();
  const std::optional<glm::vec3>& position = _moveTargetPositionAttribute->Value();
  // Either a destroyed transform or an unset position answers false, so the condition never holds
  // without both ends.
  if (own == nullptr || !position) return false;
  // The sign is dropped, so being ahead or behind counts alike: z of 3 against 5 or 7 against 5
  // both give 2.
  return std::abs(position->z - own->Position().z) <= _distance;
}

}  // namespace Implementations::AI
