/*
 * Owns the two states of the draw, keyed by class, and exits the active one before another takes
 * its place.
 */
#include "Skills/Basics/GachaStateMachine.h"

#include "Skills/Basics/GachaBasicState.h"
#include "Skills/Basics/LoadGachaState.h"

namespace Implementations::Skills {

GachaStateMachine::GachaStateMachine(const GachaServices& services) {
  // Each key must be the stored object's own class, because lookups static_cast on the strength of
  // it.
  _states.emplace(typeid(LoadGachaState), std::make_unique<LoadGachaState>(*this, services));
  _states.emplace(typeid(GachaBasicState), std::make_unique<GachaBasicState>(services));
}

GachaStateMachine::~GachaStateMachine() = default;

IExitableState& GachaStateMachine::ChangeState(std::type_index state) {
  if (_activeState != nullptr) _activeState->Exit();
  _activeState = _states.at(state).get();
  return *_activeState;
}

}  // namespace Implementations::Skills
