#pragma once

#include "Units/Specifics/Conditions/AimExistsCondition.h"
#include "Units/Specifics/Conditions/Detail/ConditionAims.h"

namespace Implementations::AI {

/// Holds while the unit's `VariablesTag` `CombatTargetAttribute` holds a combat target
/// whose transform still exists.
/// The attribute is fetched once here: building the condition on a unit without a
/// `VariablesTag` `CombatTargetAttribute` throws `std::invalid_argument`.
using TargetExistCondition = AimExistsCondition<Detail::CombatTargetAim, "TargetExistCondition">;

}  // namespace Implementations::AI
