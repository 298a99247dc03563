/*
 * Passes the step on to the injected gameplay manager and completes without suspending.
 */
#include "Gameplay/Specifics/Behaviours/EndGameplayBehaviour.h"

namespace Implementations::Gameplay {

Engine::Task<bool> EndGameplayBehaviour::Execute(Engine::CancellationToken) {
  _gameplayManager->EndGameplay();
  co_return true;
}

}  // namespace Implementations::Gameplay
