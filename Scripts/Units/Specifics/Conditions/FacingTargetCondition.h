#pragma once

#include "Units/Specifics/Conditions/Detail/ConditionAims.h"
#include "Units/Specifics/Conditions/Detail/ConditionMeasures.h"
#include "Units/Specifics/Conditions/MeasureCondition.h"

namespace Implementations::AI {

/// Holds while the unit faces its combat target's position: the `FacingMeasure`
/// towards it is at most the limit (not degrees: see `FacingMeasure`). False
/// without a target or when its transform is gone.
/// The attribute is fetched once here: building the condition on a unit without a
/// `VariablesTag` `CombatTargetAttribute` throws `std::invalid_argument`.
using FacingTargetCondition =
    MeasureCondition<Detail::CombatTargetAim, Detail::FacingAimMeasure, "FacingTargetCondition">;

}  // namespace Implementations::AI
