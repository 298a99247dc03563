#pragma once

namespace Implementations::Skills {

/// What the level-up draw needs of the run's flags: whether the run is going, whether it
/// is paused, and pausing it while a draw is open.
class IGameplayRun {
 public:
  virtual ~IGameplayRun() = default;
  virtual bool IsGameplayStateActive() const = 0;
  virtual bool IsGameplayPaused() const = 0;
  virtual void PauseGameplay() = 0;
  virtual void UnpauseGameplay() = 0;
};

}  // namespace Implementations::Skills
