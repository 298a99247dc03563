/*
 * Passes the step on to the injected levels manager and completes without suspending.
 */
#include "Gameplay/Specifics/Behaviours/IncreaseLevelBehaviour.h"

namespace Implementations::Gameplay {

Engine::Task<bool> IncreaseLevelBehaviour::Execute(Engine::CancellationToken) {
  _levelsManager->IncreaseLevel();
  co_return true;
}

}  // namespace Implementations::Gameplay
