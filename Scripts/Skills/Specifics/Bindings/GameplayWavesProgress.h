#pragma once

#include "Engine/Scene/ComponentHandle.h"
#include "Skills/Basics/IWavesProgress.h"

namespace Implementations::Gameplay {
class GameplayController;
}

namespace Implementations::Skills {

/// The draw's view of the level's waves, read from the level scene's gameplay controller;
/// a controller that is gone reads as no wave passed and none in the level.
class GameplayWavesProgress : public IWavesProgress {
 public:
  explicit GameplayWavesProgress(Engine::ComponentHandle<Gameplay::GameplayController> controller)
      : _controller(controller) {}

  int WavesPassed() const override;
  int WavesCount() const override;

 private:
  Engine::ComponentHandle<Gameplay::GameplayController> _controller;
};

}  // namespace Implementations::Skills
