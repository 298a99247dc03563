#pragma once

#include "Units/Specifics/Conditions/Detail/ConditionAims.h"
#include "Units/Specifics/Conditions/Detail/ConditionMeasures.h"
#include "Units/Specifics/Conditions/MeasureCondition.h"

namespace Implementations::AI {

/// Holds while the unit faces its move target position: the `FacingMeasure` towards
/// it is at most the limit (not degrees: see `FacingMeasure`). False without a
/// move target position.
/// The attribute is fetched once here: building the condition on a unit without a
/// `VariablesTag` `MoveTargetPositionAttribute` throws `std::invalid_argument`.
using FacingMoveTargetCondition =
    MeasureCondition<Detail::MoveTargetAim, Detail::FacingAimMeasure, "FacingMoveTargetCondition">;

}  // namespace Implementations::AI
