/*
 * Binds a state to its machine and restarts its stage on entry.
 */
#include "AIStateMachine/Specifics/BaseState.h"

namespace Implementations::AI {

void BaseState::Enter(IStateMachine& machine) {
  _stateMachine = &machine;
  // Without this a re-entered state would still read Completed from its last visit.
  _stage = StateStage::Running;
}

}  // namespace Implementations::AI
