#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "AIStateMachine/Basics/IState.h"
#include "AIStateMachine/Basics/IStateCondition.h"
#include "AIStateMachine/Specifics/StateMachine.h"

namespace Implementations::AI {

/// An enemy's state graph: its state machine and its states by name ("Idle",
/// "MoveToTarget", ...), so that transitions read as the table they come from and the
/// active state can be named for inspection. Built once per enabling of the unit and
/// dropped by `Reset`; the machine object itself lives as long as its controller.
class EnemyGraph {
 public:
  /// Adds a state under `name`; a name already taken is replaced.
  void AddState(std::string name, std::shared_ptr<IState> state);
  /// The state named `name`, or null.
  std::shared_ptr<IState> State(std::string_view name) const;
  /// Adds the transition `from` -> `to`, tested after those added before it.
  /// An unknown name throws `std::invalid_argument` naming it.
  void AddTransition(std::string_view from, std::string_view to, std::shared_ptr<IStateCondition> condition);
  /// Makes the named state active (exiting the active one); an unknown name throws
  /// `std::invalid_argument`.
  void ChangeState(std::string_view name);
  /// The name of the active state, or "" before the graph is built.
  std::string_view ActiveStateName() const;
  /// True once states were added and until `Reset`.
  bool IsBuilt() const { return !_states.empty(); }

  /// One frame of the machine; nothing before the graph is built.
  void LogicUpdate() { _stateMachine.LogicUpdate(); }
  void PhysicsUpdate() { _stateMachine.PhysicsUpdate(); }
  /// Exits the active state and drops the states and transitions.
  void Reset();

  StateMachine& Machine() { return _stateMachine; }

 private:
  const std::shared_ptr<IState>& Require(std::string_view name) const;

  StateMachine _stateMachine;
  std::vector<std::pair<std::string, std::shared_ptr<IState>>> _states;
};

}  // namespace Implementations::AI
