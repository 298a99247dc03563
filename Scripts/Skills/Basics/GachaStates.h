#pragma once

#include <typeindex>
#include <typeinfo>
#include <utility>

namespace Implementations::Skills {

// The level-up draw's own state interfaces, apart from the AI state machine's.

class IExitableState {
 public:
  virtual ~IExitableState() = default;
  virtual void Exit() = 0;
};

class IState : public IExitableState {
 public:
  virtual void Enter() = 0;
};

template <class TPayload>
class IPayloadedState : public IExitableState {
 public:
  virtual void Enter(TPayload payload) = 0;
};

/// Enters a state by its class: the active state exits, the target becomes active and enters.
class IGachaStateMachine {
 public:
  virtual ~IGachaStateMachine() = default;

  template <class TState>
  void Enter() {
    static_cast<TState&>(ChangeState(typeid(TState))).Enter();
  }
  template <class TState, class TPayload>
  void Enter(TPayload payload) {
    static_cast<TState&>(ChangeState(typeid(TState))).Enter(std::move(payload));
  }

 protected:
  /// Exits the active state, makes the state of that class active and returns it.
  virtual IExitableState& ChangeState(std::type_index state) = 0;
};

}  // namespace Implementations::Skills
