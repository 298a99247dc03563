/*
 * Reports whether the unit has a usable combat target by passing the attribute fetched at
 * construction through `LiveTarget` at each check, so a target lost later turns the answer false
 * without any notification.
 */
#include "Units/Specifics/Conditions/TargetExistCondition.h"

#include "Units/Specifics/Conditions/Detail/ConditionInputs.h"
#include "Vocabulary/Attributes/CombatTargetAttribute.h"

namespace Implementations::AI {

TargetExistCondition::TargetExistCondition(const Fundamentals::IAttributable& container)
    : _combatTargetAttribute(Detail::RequireVariable<Combat::CombatTargetAttribute>(container, "TargetExistCondition",
                                                                                    "CombatTargetAttribute")) {}

bool TargetExistCondition::Check() { return Detail::LiveTarget(*_combatTargetAttribute) != nullptr; }

}  // namespace Implementations::AI
