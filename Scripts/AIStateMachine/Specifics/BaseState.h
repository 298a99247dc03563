#pragma once

#include "AIStateMachine/Basics/IState.h"

namespace Implementations::AI {

/// The common base of states: remembers the machine that entered it last and
/// holds the stage, which `Enter` resets to running. The other steps do nothing.
class BaseState : public IState {
 public:
  StateStage Stage() const override { return _stage; }

  void Enter(IStateMachine& machine) override;
  void Exit() override {}
  void LogicUpdate() override {}
  void PhysicsUpdate() override {}

 protected:
  StateStage _stage = StateStage::Running;
  /// Not owned: the machine owns the states it runs, never the other way round.
  IStateMachine* _stateMachine = nullptr;
};

}  // namespace Implementations::AI
