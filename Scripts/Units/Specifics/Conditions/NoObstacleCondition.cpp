/*
 * Tests the line of sight from an origin transform to the combat target with one physics ray per
 * check. The inputs are settled first and the physics system is looked up last, so a missing
 * target gives false even when no physics runs.
 */
#include "Units/Specifics/Conditions/NoObstacleCondition.h"

#include <glm/geometric.hpp>

#include "Engine/Physics/PhysicsSystem.h"
#include "Engine/Scene/Transform.h"
#include "Units/Specifics/Conditions/Detail/ConditionInputs.h"
#include "Vocabulary/Attributes/CombatTargetAttribute.h"
#include "Vocabulary/Interfaces/ICombatTarget.h"

namespace Implementations::AI {

NoObstacleCondition::NoObstacleCondition(const Fundamentals::IAttributable& container, Engine::Transform& origin,
                                         Engine::LayerMask obstaclesMask)
    : _combatTargetAttribute(Detail::RequireVariable<Combat::CombatTargetAttribute>(container, "NoObstacleCondition",
                                                                                    "CombatTargetAttribute")),
      _origin(&origin),
      _obstaclesMask(obstaclesMask) {}

bool NoObstacleCondition::Check() {
  const Engine::Transform* origin = _origin.Get();
  const Combat::ICombatTarget* target = Detail::LiveTarget(*_combatTargetAttribute);
  if (origin == nullptr || target == nullptr) return false;
  Engine::PhysicsSystem* physics = Engine::PhysicsSystem::Current();
  if (physics == nullptr) return true;
  const glm::vec3 start = origin->Position();
  // This vector gives the ray its direction and, through its length, its reach: from (0, 0, 0) to
  // a centre at (3, 0, 4) the reach is 5, so a collider beyond the centre does not count.
  const glm::vec3 toCenter = target->CenterPosition() - start;
  // A centre at the origin gives a ray of no length, which hits nothing.
  return !physics->World().RaycastAny(start, toCenter, glm::length(toCenter), _obstaclesMask,
                                      Engine::TriggerMode::Default);
}

}  // namespace Implementations::AI
