/*
 * Keeps named states beside a state machine that works on the state objects themselves. Names are
 * resolved when a transition is added or a state is entered, so states have to be added before
 * either; afterwards the names serve lookup and inspection.
 */
#include "Units/Specifics/Controllers/EnemyGraph.h"

#include <stdexcept>

#include "AIStateMachine/Specifics/BaseTransition.h"

namespace Implementations::AI {

void EnemyGraph::AddState(std::string name, std::shared_ptr<IState> state) {
  for (auto& [held, heldState] : _states) {
    if (held == name) {
      // Transitions are given state objects, not names, so one added before this replacement was
      // built with the old state. Replace states before adding transitions.
      heldState = std::move(state);
      return;
    }
  }
  _states.emplace_back(std::move(name), std::move(state));
}

std::shared_ptr<IState> EnemyGraph::State(std::string_view name) const {
  for (const auto& [held, state] : _states)
    if (held == name) return state;
  // Unlike Require, an unknown name is no error here; the caller has to handle the null.
  return nullptr;
}

const std::shared_ptr<IState>& EnemyGraph::Require(std::string_view name) const {
  for (const auto& [held, state] : _states)
    if (held == name) return state;
  throw std::invalid_argument("the enemy graph has no state named \"" + std::string(name) + "\"");
}

void EnemyGraph::AddTransition(std::string_view from, std::string_view to,
                               std::shared_ptr<IStateCondition> condition) {
  _stateMachine.AddTransition(std::make_shared<BaseTransition>(Require(from), Require(to), std::move(condition)));
}

void EnemyGraph::ChangeState(std::string_view name) { _stateMachine.ChangeState(Require(name)); }

std::string_view EnemyGraph::ActiveStateName() const {
  const IState* active = _stateMachine.ActiveState().get();
  for (const auto& [held, state] : _states)
    if (state.get() == active && active != nullptr) return held;
  return {};
}

void EnemyGraph::Reset() {
  // The machine is reset before the list is cleared, so the active state is exited while its entry
  // still exists.
  _stateMachine.Reset();
  _states.clear();
}

}  // namespace Implementations::AI
