/*
 * Reports whether the unit has a move target position by asking the attribute fetched at
 * construction for its optional value at each check, so the answer follows the attribute as it is
 * set or cleared.
 */
#include "Units/Specifics/Conditions/MoveTargetExistCondition.h"

#include "Units/Specifics/Conditions/Detail/ConditionInputs.h"
#include "Vocabulary/Attributes/GameplayPositions.h"

namespace Implementations::AI {

MoveTargetExistCondition::MoveTargetExistCondition(const Fundamentals::IAttributable& container)
    : _moveTargetPositionAttribute(Detail::RequireVariable<Combat::MoveTargetPositionAttribute>(
          container, "MoveTargetExistCondition", "MoveTargetPositionAttribute")) {}

bool MoveTargetExistCondition::Check() { return _moveTargetPositionAttribute->Value().has_value(); }

}  // namespace Implementations::AI
