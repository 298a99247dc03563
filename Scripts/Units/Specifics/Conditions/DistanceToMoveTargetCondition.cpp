/*
 * Tests whether the unit is close enough to its move target position, using an attribute fetched
 * at construction and read afresh on each check.
 */
#include "Units/Specifics/Conditions/DistanceToMoveTargetCondition.h"

#include <glm/geometric.hpp>
#include <optional>

#include "Engine/Scene/Transform.h"
#include "Units/Specifics/Conditions/Detail/ConditionInputs.h"
#include "Vocabulary/Attributes/GameplayPositions.h"

namespace Implementations::AI {

DistanceToMoveTargetCondition::DistanceToMoveTargetCondition(const Fundamentals::IAttributable& container,
                                                             Engine::Transform& transform, float distance)
    : _moveTargetPositionAttribute(Detail::RequireVariable<Combat::MoveTargetPositionAttribute>(
          container, "DistanceToMoveTargetCondition", "MoveTargetPositionAttribute")),
      _transform(&transform),
      _distance(distance) {}

bool DistanceToMoveTargetCondition::Check() {
  const Engine::Transform* own = _transform.Get();
  // The attribute object stays the same while its value may come and go, so an empty position is a
  // normal state and answers false.
  const std::optional<glm::vec3>& position = _moveTargetPositionAttribute->Value();
  if (own == nullptr || !position) return false;
  // With a limit of 2, a position exactly 2 away still holds.
  return glm::distance(own->Position(), *position) <= _distance;
}

}  // namespace Implementations::AI
