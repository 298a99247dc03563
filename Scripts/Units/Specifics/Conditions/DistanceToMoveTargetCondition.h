#pragma once

#include "Units/Specifics/Conditions/Detail/ConditionAims.h"
#include "Units/Specifics/Conditions/Detail/ConditionMeasures.h"
#include "Units/Specifics/Conditions/MeasureCondition.h"

namespace Implementations::AI {

/// Holds while the unit's move target position is at most the limit (metres, in 3D)
/// from the own position. False without a move target position.
/// The attribute is fetched once here: building the condition on a unit without a
/// `VariablesTag` `MoveTargetPositionAttribute` throws `std::invalid_argument`.
using DistanceToMoveTargetCondition =
    MeasureCondition<Detail::MoveTargetAim, Detail::DistanceMeasure, "DistanceToMoveTargetCondition">;

}  // namespace Implementations::AI
