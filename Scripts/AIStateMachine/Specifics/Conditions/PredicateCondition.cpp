/*
 * Keeps the given function for Check to call; an empty std::function makes that call throw
 * std::bad_function_call.
 */
#include "AIStateMachine/Specifics/Conditions/PredicateCondition.h"

#include <utility>

namespace Implementations::AI {

PredicateCondition::PredicateCondition(std::function<bool()> predicate) : _predicate(std::move(predicate)) {}

}  // namespace Implementations::AI
