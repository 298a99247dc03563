#pragma once

#include "Units/Specifics/Conditions/AimExistsCondition.h"
#include "Units/Specifics/Conditions/Detail/ConditionAims.h"

namespace Implementations::AI {

/// Holds while the unit's `VariablesTag` `MoveTargetPositionAttribute` has a position.
/// The attribute is fetched once here: building the condition on a unit without a
/// `VariablesTag` `MoveTargetPositionAttribute` throws `std::invalid_argument`.
using MoveTargetExistCondition = AimExistsCondition<Detail::MoveTargetAim, "MoveTargetExistCondition">;

}  // namespace Implementations::AI
