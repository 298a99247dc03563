#pragma once

#include "Skills/Basics/IGameplayClock.h"

namespace Implementations::Gameplay {
class GameplayManager;
}

namespace Implementations::Skills {

/// The level-up screen's view of the level clock: the run's clock, held by the `GameplayManager`.
class GameplayClockBinding : public IGameplayClock {
 public:
  void Construct(Gameplay::GameplayManager& gameplayManager) { _gameplayManager = &gameplayManager; }

  void Pause() override;
  void Resume() override;

 private:
  Gameplay::GameplayManager* _gameplayManager = nullptr;
};

}  // namespace Implementations::Skills
