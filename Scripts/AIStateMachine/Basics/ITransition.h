#pragma once

#include <memory>

#include "AIStateMachine/Basics/IState.h"

namespace Implementations::AI {

/// A directed edge from a source state to a target state under one condition.
class ITransition {
 public:
  virtual ~ITransition() = default;

  virtual const std::shared_ptr<IState>& CurrentState() const = 0;
  virtual const std::shared_ptr<IState>& NextState() const = 0;
  virtual bool CheckCondition() = 0;
};

}  // namespace Implementations::AI
