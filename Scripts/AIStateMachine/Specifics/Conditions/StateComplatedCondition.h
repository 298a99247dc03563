#pragma once

#include <memory>

#include "AIStateMachine/Basics/IState.h"
#include "AIStateMachine/Basics/IStateCondition.h"

namespace Implementations::AI {

/// Holds once the given state has completed.
class StateComplatedCondition final : public IStateCondition {
 public:
  explicit StateComplatedCondition(std::shared_ptr<IState> state);

  bool Check() override { return _state->Stage() == StateStage::Completed; }

 private:
  std::shared_ptr<IState> _state;
};

}  // namespace Implementations::AI
