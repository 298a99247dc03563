/*
 * Shares ownership of the watched state; Check reads its stage without a null test.
 */
#include "AIStateMachine/Specifics/Conditions/StateComplatedCondition.h"

#include <utility>

namespace Implementations::AI {

StateComplatedCondition::StateComplatedCondition(std::shared_ptr<IState> state) : _state(std::move(state)) {}

}  // namespace Implementations::AI
