#pragma once

#include "Units/Specifics/Conditions/Detail/ConditionAims.h"
#include "Units/Specifics/Conditions/Detail/ConditionMeasures.h"
#include "Units/Specifics/Conditions/MeasureCondition.h"

namespace Implementations::AI {

/// Holds while the unit's move target position is at most the limit (metres) away
/// along z alone. False without a move target position.
/// The attribute is fetched once here: building the condition on a unit without a
/// `VariablesTag` `MoveTargetPositionAttribute` throws `std::invalid_argument`.
using DistanceZToMoveTargetCondition =
    MeasureCondition<Detail::MoveTargetAim, Detail::DistanceZMeasure, "DistanceZToMoveTargetCondition">;

}  // namespace Implementations::AI
