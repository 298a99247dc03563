/*
 * Combines the inherited child list by logical and; each child is called directly, so none may be
 * null.
 */
#include "AIStateMachine/Specifics/Conditions/AndCondition.h"

namespace Implementations::AI {

bool AndCondition::Check() {
  for (const std::shared_ptr<IStateCondition>& condition : _conditions)
    if (!condition->Check()) return false;
  return true;
}

}  // namespace Implementations::AI
