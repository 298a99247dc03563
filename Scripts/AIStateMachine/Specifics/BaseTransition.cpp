/*
 * Stores the two ends and the condition of a transition; the condition must not be null, since
 * CheckCondition calls it without a test.
 */
#include "AIStateMachine/Specifics/BaseTransition.h"

#include <utility>

namespace Implementations::AI {

BaseTransition::BaseTransition(std::shared_ptr<IState> currentState, std::shared_ptr<IState> nextState,
                               std::shared_ptr<IStateCondition> stateCondition)
    : _currentState(std::move(currentState)),
      _nextState(std::move(nextState)),
      _stateCondition(std::move(stateCondition)) {}

}  // namespace Implementations::AI
