#pragma once

#include "AIStateMachine/Basics/StateStage.h"

namespace Implementations::AI {

class IStateMachine;

/// One state of a machine: entered, ticked each frame and each physics step, exited.
class IState {
 public:
  virtual ~IState() = default;

  virtual StateStage Stage() const = 0;
  /// `machine` is the machine that makes this state active; it outlives the visit.
  virtual void Enter(IStateMachine& machine) = 0;
  /// Once per frame while active.
  virtual void LogicUpdate() = 0;
  /// Once per physics step while active.
  virtual void PhysicsUpdate() = 0;
  virtual void Exit() = 0;
};

}  // namespace Implementations::AI
