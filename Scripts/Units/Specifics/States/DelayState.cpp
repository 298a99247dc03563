/*
 * Starts a detached wait at entry that marks the state Completed when it ends, with a token that
 * Exit cancels.
 */
#include "Units/Specifics/States/DelayState.h"

#include "Engine/Tasks/Waits.h"

namespace Implementations::AI {

void DelayState::Enter(IStateMachine& machine) {
  BaseState::Enter(machine);
  _visit.Begin();
  CompleteAfterDelay(_visit.Token()).Forget();
}

void DelayState::Exit() { _visit.End(); }

Engine::Task<> DelayState::CompleteAfterDelay(Engine::CancellationToken token) {
  co_await Engine::Delay(_duration, token);
  _stage = StateStage::Completed;
}

}  // namespace Implementations::AI
