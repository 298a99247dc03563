/*
 * Passes the step on to the injected gameplay manager and completes without suspending.
 */
#include "Gameplay/Specifics/Behaviours/StartGameplayBehaviour.h"

namespace Implementations::Gameplay {

Engine::Task<bool> StartGameplayBehaviour::Execute(Engine::CancellationToken) {
  _gameplayManager->StartGameplay();
  co_return true;
}

}  // namespace Implementations::Gameplay
