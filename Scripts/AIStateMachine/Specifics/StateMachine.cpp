#include "AIStateMachine/Specifics/StateMachine.h"

#include <cxxabi.h>

#include <cstdlib>
#include <stdexcept>
#include <typeinfo>
#include <utility>

namespace Implementations::AI {

namespace {
// The class name without its namespaces, as the editor shows it.
std::string ClassNameOf(const IState& state) {
  const char* mangled = typeid(state).name();
  int status = 0;
  char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
  std::string name = (status == 0 && demangled != nullptr) ? demangled : mangled;
  std::free(demangled);
  // Strip the qualifiers of the class itself, not those inside template arguments.
  const std::size_t open = name.find('<');
  const std::size_t last = name.rfind("::", open);
  if (last != std::string::npos) name.erase(0, last + 2);
  return name;
}
}  // namespace

void StateMachine::ChangeState(std::shared_ptr<IState> state) {
  if (_activeState) {
    std::shared_ptr<IState> old = _activeState;
    old->Exit();
    OnStateExit(old);
  }
  _activeState = std::move(state);
  FindActiveTransitions();
  if (!_activeState) return;
  std::shared_ptr<IState> entered = _activeState;
  entered->Enter(*this);
  OnStateEnter(entered);
}

void StateMachine::AddTransition(std::shared_ptr<ITransition> transition) {
  if (!transition || !transition->CurrentState())
    throw std::invalid_argument("A transition needs a source state");
  const IState* source = transition->CurrentState().get();
  _transitions[source].push_back(std::move(transition));
  if (source == _activeState.get()) FindActiveTransitions();
}

void StateMachine::FindActiveTransitions() {
  // Map nodes stay put when the map grows, so the pointer holds until `Reset` clears it.
  const auto found = _activeState ? _transitions.find(_activeState.get()) : _transitions.end();
  _activeTransitions = found == _transitions.end() ? nullptr : &found->second;
}

void StateMachine::SetData(const std::string& key, std::shared_ptr<Fundamentals::IData> value) {
  _data[key] = std::move(value);
}

std::shared_ptr<Fundamentals::IData> StateMachine::FindData(const std::string& key) const {
  const auto found = _data.find(key);
  return found == _data.end() ? nullptr : found->second;
}

void StateMachine::LogicUpdate() {
  if (!_activeState) {
    RefreshInspection();
    return;
  }
  // Held here so that a state resetting the machine from its own step stays alive.
  const std::shared_ptr<IState> ticked = _activeState;
  ticked->LogicUpdate();

  // The step may have changed the active state, or cleared it.
  if (_activeState && _activeTransitions != nullptr) {
    const std::vector<std::shared_ptr<ITransition>>& list = *_activeTransitions;
    for (std::size_t i = 0; i < list.size(); ++i) {
      ITransition& transition = *list[i];
      if (transition.CheckCondition()) {
        ChangeState(transition.NextState());
        return;
      }
    }
  }
  RefreshInspection();
}

void StateMachine::PhysicsUpdate() {
  if (!_activeState) return;
  const std::shared_ptr<IState> ticked = _activeState;
  ticked->PhysicsUpdate();
}

void StateMachine::Reset() {
  if (_activeState) {
    const std::shared_ptr<IState> old = _activeState;
    old->Exit();
    _activeState.reset();
  }
  _activeTransitions = nullptr;
  _transitions.clear();
}

void StateMachine::RefreshInspection() {
  if (!_activeState) {
    _activeStateName = "None";
    _activeStateStage = "None";
    _namedStateType = nullptr;
    return;
  }
  // Demangling the class name every frame cost a busy level more than its state machines' steps.
  const std::type_info& type = typeid(*_activeState);
  if (_namedStateType == nullptr || *_namedStateType != type) {
    _activeStateName = ClassNameOf(*_activeState);
    _namedStateType = &type;
  }
  const std::string_view stage = StateStageName(_activeState->Stage());
  if (_activeStateStage != stage) _activeStateStage = stage;
}

}  // namespace Implementations::AI
