#pragma once

#include "Units/Specifics/Conditions/Detail/ConditionAims.h"
#include "Units/Specifics/Conditions/Detail/ConditionMeasures.h"
#include "Units/Specifics/Conditions/MeasureCondition.h"

namespace Implementations::AI {

/// Holds while the unit's combat target is within reach: the distance from the own
/// position to the target's position, minus the target's `Radius`, is at most
/// the limit (metres, in 3D). False without a target or when its transform is gone.
/// The attribute is fetched once here: building the condition on a unit without a
/// `VariablesTag` `CombatTargetAttribute` throws `std::invalid_argument`.
using DistanceToTargetCondition =
    MeasureCondition<Detail::CombatTargetAim, Detail::DistanceMeasure, "DistanceToTargetCondition">;

}  // namespace Implementations::AI
