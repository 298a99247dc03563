/*
 * Every change is written to the flag, and for a run also to the clock, before its event is
 * raised, so listeners see the new state.
 */
#include "Gameplay/Basics/GameplayManager.h"

namespace Implementations::Gameplay {

void GameplayManager::SetAutoAimActive(bool active) {
  _isAutoAimActive = active;
  OnAutoAimChanged.Raise(active);
}

void GameplayManager::StartGameplay() {
  _isGameplayStateActive = true;
  _clock.Activate();
  OnGameplayStart.Raise();
}

void GameplayManager::EndGameplay() {
  _isGameplayStateActive = false;
  _clock.Stop();
  OnGameplayEnd.Raise();
}

}  // namespace Implementations::Gameplay
