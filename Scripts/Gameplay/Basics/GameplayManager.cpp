#include "Gameplay/Basics/GameplayManager.h"

#include "Gameplay/Basics/GameplayTimeTracker.h"

namespace Implementations::Gameplay {

void GameplayManager::SetAutoAimActive(bool active) {
  _isAutoAimActive = active;
  OnAutoAimChanged.Raise(active);
}

void GameplayManager::StartGameplay() {
  _isGameplayStateActive = true;
  GameplayTimeTracker::Instance().Activate();
  OnGameplayStart.Raise();
}

void GameplayManager::EndGameplay() {
  _isGameplayStateActive = false;
  GameplayTimeTracker::Instance().Stop();
  OnGameplayEnd.Raise();
}

}  // namespace Implementations::Gameplay
