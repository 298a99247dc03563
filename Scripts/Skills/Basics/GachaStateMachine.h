#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>

#include "Skills/Basics/GachaServices.h"
#include "Skills/Basics/GachaStates.h"

namespace Implementations::Skills {

/// The level-up draw's two states: `LoadGachaState` (draw the selection, pause, open the
/// screen) and `GachaBasicState` (deal the cards). Starts with no active state.
class GachaStateMachine : public IGachaStateMachine {
 public:
  /// `services` must outlive the machine.
  explicit GachaStateMachine(const GachaServices& services);
  ~GachaStateMachine() override;

  /// The state of that class.
  template <class TState>
  TState& State() {
    return static_cast<TState&>(*_states.at(typeid(TState)));
  }
  /// The state entered last, or null.
  IExitableState* ActiveState() const { return _activeState; }

 protected:
  IExitableState& ChangeState(std::type_index state) override;

 private:
  std::unordered_map<std::type_index, std::unique_ptr<IExitableState>> _states;
  IExitableState* _activeState = nullptr;  // one of _states
};

}  // namespace Implementations::Skills
