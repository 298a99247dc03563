#pragma once

#include <memory>

#include "AIStateMachine/Basics/IStateCondition.h"
#include "AIStateMachine/Basics/ITransition.h"

namespace Implementations::AI {

/// A transition that holds when its condition does. Source and target may be
/// the same state: taking it exits and re-enters that state.
class BaseTransition : public ITransition {
 public:
  BaseTransition(std::shared_ptr<IState> currentState, std::shared_ptr<IState> nextState,
                 std::shared_ptr<IStateCondition> stateCondition);

  const std::shared_ptr<IState>& CurrentState() const override { return _currentState; }
  const std::shared_ptr<IState>& NextState() const override { return _nextState; }
  bool CheckCondition() override { return _stateCondition->Check(); }

 private:
  std::shared_ptr<IState> _currentState;
  std::shared_ptr<IState> _nextState;
  std::shared_ptr<IStateCondition> _stateCondition;
};

}  // namespace Implementations::AI
