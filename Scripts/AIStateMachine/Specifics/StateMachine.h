#pragma once

#include <memory>
#include <string>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "AIStateMachine/Basics/IStateMachine.h"
#include "Engine/Core/Event.h"

namespace Implementations::AI {

/// A plain finite-state machine, ticked by its owner. Each frame it runs the
/// active state's per-frame step, then takes the first transition of the active
/// state (in the order added) whose condition holds; at most one per frame.
class StateMachine : public IStateMachine {
 public:
  /// Raised after a state was entered, and after one was exited by `ChangeState`.
  Engine::Event<const std::shared_ptr<IState>&> OnStateEnter;
  Engine::Event<const std::shared_ptr<IState>&> OnStateExit;

  const std::shared_ptr<IState>& ActiveState() const override { return _activeState; }
  /// Changing to the active state exits and re-enters it; null leaves no state active.
  void ChangeState(std::shared_ptr<IState> state) override;
  /// Duplicates are kept in order. A transition without a source state is refused
  /// with `std::invalid_argument`.
  void AddTransition(std::shared_ptr<ITransition> transition) override;
  void SetData(const std::string& key, std::shared_ptr<Fundamentals::IData> value) override;
  std::shared_ptr<Fundamentals::IData> FindData(const std::string& key) const override;

  /// The per-frame step; call it once per frame.
  void LogicUpdate();
  /// Ticks the active state's physics step; no transition is tested here.
  void PhysicsUpdate();
  /// Exits the active state (no exit event) and forgets it and every transition.
  /// The data store stays.
  void Reset();

  /// For inspection: the active state's class name and stage name, or "None".
  const std::string& ActiveStateName() const { return _activeStateName; }
  const std::string& ActiveStateStage() const { return _activeStateStage; }

 private:
  void RefreshInspection();
  void FindActiveTransitions();

  std::shared_ptr<IState> _activeState;
  std::unordered_map<std::string, std::shared_ptr<Fundamentals::IData>> _data;
  // Keyed by the source state; the transitions keep their states alive.
  std::unordered_map<const IState*, std::vector<std::shared_ptr<ITransition>>> _transitions;
  const std::vector<std::shared_ptr<ITransition>>* _activeTransitions = nullptr;  // the active state's list, or null
  std::string _activeStateName = "None";
  std::string _activeStateStage = "None";
  const std::type_info* _namedStateType = nullptr;  // the class `_activeStateName` was made from
};

}  // namespace Implementations::AI
