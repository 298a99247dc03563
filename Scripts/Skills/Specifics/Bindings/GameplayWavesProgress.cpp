/*
 * Resolves the controller handle anew on every read, so no wave number is kept here. Both values
 * can be zero, which a caller dividing by the count has to allow for.
 */
#include "Skills/Specifics/Bindings/GameplayWavesProgress.h"

#include "Gameplay/Specifics/Controllers/GameplayController.h"

namespace Implementations::Skills {

int GameplayWavesProgress::WavesPassed() const {
  const Gameplay::GameplayController* controller = _controller.Get();
  return controller != nullptr ? controller->WavesPassed() : 0;
}

int GameplayWavesProgress::WavesCount() const {
  const Gameplay::GameplayController* controller = _controller.Get();
  return controller != nullptr ? controller->WavesCount() : 0;
}

}  // namespace Implementations::Skills
