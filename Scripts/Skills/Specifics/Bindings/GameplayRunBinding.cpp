/*
 * Forwards the run's flags and pause requests to the gameplay manager. Until `Construct` runs,
 * both queries answer false and both requests do nothing, so the run reads as inactive rather than
 * as paused.
 */
#include "Skills/Specifics/Bindings/GameplayRunBinding.h"

#include "Gameplay/Basics/GameplayManager.h"

namespace Implementations::Skills {

bool GameplayRunBinding::IsGameplayStateActive() const {
  return _gameplayManager != nullptr && _gameplayManager->IsGameplayStateActive();
}

bool GameplayRunBinding::IsGameplayPaused() const {
  return _gameplayManager != nullptr && _gameplayManager->IsGameplayPaused();
}

void GameplayRunBinding::PauseGameplay() {
  if (_gameplayManager != nullptr) _gameplayManager->PauseGameplay();
}

void GameplayRunBinding::UnpauseGameplay() {
  if (_gameplayManager != nullptr) _gameplayManager->UnpauseGameplay();
}

}  // namespace Implementations::Skills
