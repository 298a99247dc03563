/*
 * Passes the step on to the injected damage statistics manager and completes without suspending.
 */
#include "Gameplay/Specifics/Behaviours/ResetDpsBehaviour.h"

namespace Implementations::Gameplay {

Engine::Task<bool> ResetDpsBehaviour::Execute(Engine::CancellationToken) {
  _dpsManager->Clear();
  co_return true;
}

}  // namespace Implementations::Gameplay
