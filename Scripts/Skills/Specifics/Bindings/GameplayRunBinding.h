#pragma once

#include "Skills/Basics/IGameplayRun.h"

namespace Implementations::Gameplay {
class GameplayManager;
}

namespace Implementations::Skills {

/// The level-up draw's view of the run flags, served by the application's gameplay manager.
class GameplayRunBinding : public IGameplayRun {
 public:
  void Construct(Gameplay::GameplayManager& gameplayManager) { _gameplayManager = &gameplayManager; }

  bool IsGameplayStateActive() const override;
  bool IsGameplayPaused() const override;
  void PauseGameplay() override;
  void UnpauseGameplay() override;

 private:
  Gameplay::GameplayManager* _gameplayManager = nullptr;  // set by Construct
};

}  // namespace Implementations::Skills
