/*
 * Reports the current level number to the analytics service as started, without suspending.
 */
#include "Gameplay/Specifics/Behaviours/StartLevelAnalyticsBehaviour.h"

namespace Implementations::Gameplay {

Engine::Task<bool> StartLevelAnalyticsBehaviour::Execute(Engine::CancellationToken) {
  _analytics->OnGameStarted(_levelsManager->CurrentLevel());
  co_return true;
}

}  // namespace Implementations::Gameplay
