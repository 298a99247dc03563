/*
 * Resolves a target attribute to a usable combat target or null.
 */
#include "Units/Specifics/Conditions/Detail/ConditionInputs.h"

#include "Vocabulary/Attributes/CombatTargetAttribute.h"
#include "Vocabulary/Interfaces/ICombatTarget.h"

namespace Implementations::AI::Detail {

const Combat::ICombatTarget* LiveTarget(const Combat::CombatTargetAttribute& attribute) {
  // The cast gives null both for an empty value and for an object of another class.
  const auto* target = dynamic_cast<const Combat::ICombatTarget*>(attribute.Value().Get());
  if (target == nullptr || target->Transform() == nullptr) return nullptr;
  return target;
}

}  // namespace Implementations::AI::Detail
