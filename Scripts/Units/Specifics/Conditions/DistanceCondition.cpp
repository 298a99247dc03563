/*
 * Compares the current distance between two transforms with a fixed limit, which itself counts as
 * within reach.
 */
#include "Units/Specifics/Conditions/DistanceCondition.h"

#include <glm/geometric.hpp>

#include "Engine/Scene/Transform.h"

namespace Implementations::AI {

DistanceCondition::DistanceCondition(Engine::Transform& origin, Engine::Transform& target, float distance)
    : _origin(&origin), _target(&target), _distance(distance) {}

bool DistanceCondition::Check() {
  // The handles are resolved on each check, as either transform may be destroyed between checks.
  const Engine::Transform* origin = _origin.Get();
  const Engine::Transform* target = _target.Get();
  if (origin == nullptr || target == nullptr) return false;
  return glm::distance(origin->Position(), target->Position()) <= _distance;
}

}  // namespace Implementations::AI
