/*
 * Tells, each time it is asked, whether the unit faces its combat target. The constructor fetches
 * the target attribute and keeps a handle to the transform; Check reads both afresh, so a changed
 * target is picked up without rebuilding the condition.
 */
#include "Units/Specifics/Conditions/FacingTargetCondition.h"

#include "AIStateMachine/Basics/FacingMeasure.h"
#include "Engine/Scene/Transform.h"
#include "Units/Specifics/Conditions/Detail/ConditionInputs.h"
#include "Vocabulary/Attributes/CombatTargetAttribute.h"
#include "Vocabulary/Interfaces/ICombatTarget.h"

namespace Implementations::AI {

FacingTargetCondition::FacingTargetCondition(const Fundamentals::IAttributable& container, Engine::Transform& transform,
                                             float angleError)
    : _combatTargetAttribute(Detail::RequireVariable<Combat::CombatTargetAttribute>(container, "FacingTargetCondition",
                                                                                    "CombatTargetAttribute")),
      _transform(&transform),
      _angleError(angleError) {}

bool FacingTargetCondition::Check() {
  const Engine::Transform* own = _transform.Get();
  const Combat::ICombatTarget* target = Detail::LiveTarget(*_combatTargetAttribute);
  // Either one may have gone since construction, so both are tested before the line below
  // dereferences them.
  if (own == nullptr || target == nullptr) return false;
  // The limit is inclusive: a measure equal to `_angleError` still passes.
  return FacingMeasure(own->Position(), own->Forward(), target->Transform()->Position()) <= _angleError;
}

}  // namespace Implementations::AI
