/*
 * Tests whether the unit's combat target is within reach, measured to the edge of its body and not
 * to its centre.
 */
#include "Units/Specifics/Conditions/DistanceToTargetCondition.h"

#include <glm/geometric.hpp>

#include "Engine/Scene/Transform.h"
#include "Units/Specifics/Conditions/Detail/ConditionInputs.h"
#include "Vocabulary/Attributes/CombatTargetAttribute.h"
#include "Vocabulary/Interfaces/ICombatTarget.h"

namespace Implementations::AI {

DistanceToTargetCondition::DistanceToTargetCondition(const Fundamentals::IAttributable& container,
                                                     Engine::Transform& transform, float distance)
    : _combatTargetAttribute(Detail::RequireVariable<Combat::CombatTargetAttribute>(
          container, "DistanceToTargetCondition", "CombatTargetAttribute")),
      _transform(&transform),
      _distance(distance) {}

bool DistanceToTargetCondition::Check() {
  const Engine::Transform* own = _transform.Get();
  // Looked up on each check, because the target can change or disappear while the attribute stays.
  const Combat::ICombatTarget* target = Detail::LiveTarget(*_combatTargetAttribute);
  if (own == nullptr || target == nullptr) return false;
  // A target 6 away with radius 1.5 measures 4.5, so it is within a limit of 5; a unit inside the
  // radius gets a negative value.
  return glm::distance(own->Position(), target->Transform()->Position()) - target->Radius() <= _distance;
}

}  // namespace Implementations::AI
