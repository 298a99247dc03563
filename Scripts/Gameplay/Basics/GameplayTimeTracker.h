#pragma once

#include <cstdint>
#include <memory>

#include "Engine/Tasks/Task.h"

namespace Implementations::Gameplay {

/// The level clock of a run, owned by the `GameplayManager`. While counting it adds
/// the scaled frame time once a frame (at the frame's update), except while paused
/// or frozen; a time scale of 0 stops it too. Needs a running frame loop; its
/// counting loop may outlive it (it ends at its next turn).
class GameplayTimeTracker {
 public:
  GameplayTimeTracker() = default;
  /// Ends the counting loop at its next turn.
  ~GameplayTimeTracker();
  GameplayTimeTracker(const GameplayTimeTracker&) = delete;
  GameplayTimeTracker& operator=(const GameplayTimeTracker&) = delete;

  /// Seconds counted in the current run; kept after `Stop` until the next `Activate`.
  float GameplayTime() const { return _state->gameplayTime; }
  bool IsTracking() const { return _state->isTracking; }
  bool IsPaused() const { return _state->isPaused; }
  bool IsFrozen() const { return _state->isFrozen; }

  /// Restarts the count at 0. When not yet counting, clears pause and freeze and starts
  /// counting, adding this frame's time at once; a loop already counting goes on from 0.
  void Activate();
  /// Ends the count at the loop's next turn; `GameplayTime` keeps its value.
  void Stop() { _state->isTracking = false; }
  /// Stops the count and the engine's time scale; the scale is saved only when above 0,
  /// so a second pause keeps the first saved value.
  void Pause();
  /// Lets the count go on and sets the time scale to the saved value, never below 1.
  void Resume();
  void Freeze() { _state->isFrozen = true; }
  void Unfreeze() { _state->isFrozen = false; }

  /// Returns the clock to its state when made (stopped, count 0, no saved time
  /// scale); a loop still waiting ends at its next turn.
  void Reset();

 private:
  // Shared with the counting loop, which may outlive the tracker.
  struct State {
    float gameplayTime = 0.0f;
    bool isPaused = false;
    bool isFrozen = false;
    bool isTracking = false;
    float lastTimeScale = 0.0f;
    // Each counting loop carries the generation it was started with; a loop whose
    // generation is stale ends, so a stop and a restart in one frame never leave two loops.
    std::uint64_t generation = 0;
  };
  static Engine::Task<> Track(std::shared_ptr<State> state, std::uint64_t generation);

  std::shared_ptr<State> _state = std::make_shared<State>();
};

}  // namespace Implementations::Gameplay
