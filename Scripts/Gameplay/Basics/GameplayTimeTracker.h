#pragma once

#include <cstdint>

#include "Engine/Tasks/Task.h"

namespace Implementations::Gameplay {

/// The level clock: one instance for the whole process. While counting it adds the
/// scaled frame time once a frame (at the frame's update), except while paused or
/// frozen; a time scale of 0 stops it too. Needs a running frame loop.
class GameplayTimeTracker {
 public:
  static GameplayTimeTracker& Instance();

  /// Seconds counted in the current run; kept after `Stop` until the next `Activate`.
  float GameplayTime() const { return _gameplayTime; }
  bool IsTracking() const { return _isTracking; }
  bool IsPaused() const { return _isPaused; }
  bool IsFrozen() const { return _isFrozen; }

  /// Restarts the count at 0. When not yet counting, clears pause and freeze and starts
  /// counting, adding this frame's time at once; a loop already counting goes on from 0.
  void Activate();
  /// Ends the count at the loop's next turn; `GameplayTime` keeps its value.
  void Stop() { _isTracking = false; }
  /// Stops the count and the engine's time scale; the scale is saved only when above 0,
  /// so a second pause keeps the first saved value.
  void Pause();
  /// Lets the count go on and sets the time scale to the saved value, never below 1.
  void Resume();
  void Freeze() { _isFrozen = true; }
  void Unfreeze() { _isFrozen = false; }

  /// Returns the clock to its state at process start (stopped, count 0, no saved time
  /// scale); a loop still waiting ends at its next turn. For tests and tools that start
  /// several runs in one process.
  void Reset();

 private:
  GameplayTimeTracker() = default;
  Engine::Task<> Track(std::uint64_t generation);

  float _gameplayTime = 0.0f;
  bool _isPaused = false;
  bool _isFrozen = false;
  bool _isTracking = false;
  float _lastTimeScale = 0.0f;
  // Each counting loop carries the generation it was started with; a loop whose
  // generation is stale ends, so a stop and a restart in one frame never leave two loops.
  std::uint64_t _generation = 0;
};

}  // namespace Implementations::Gameplay
