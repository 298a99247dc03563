/*
 * Combines the inherited child list by logical or; each child is called directly, so none may be
 * null.
 */
#include "AIStateMachine/Specifics/Conditions/OrCondition.h"

namespace Implementations::AI {

bool OrCondition::Check() {
  for (const std::shared_ptr<IStateCondition>& condition : _conditions)
    if (condition->Check()) return true;
  return false;
}

}  // namespace Implementations::AI
