/*
 * Forwards pause and resume to the clock of the gameplay manager; until `Construct` runs, both do
 * nothing.
 */
#include "Skills/Specifics/Bindings/GameplayClockBinding.h"

#include "Gameplay/Basics/GameplayManager.h"

namespace Implementations::Skills {

void GameplayClockBinding::Pause() {
  if (_gameplayManager) _gameplayManager->Clock().Pause();
}

void GameplayClockBinding::Resume() {
  if (_gameplayManager) _gameplayManager->Clock().Resume();
}

}  // namespace Implementations::Skills
