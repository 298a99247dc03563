#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Injection/IInitializable.h"
#include "Gameplay/Basics/GameplayTimeTracker.h"
#include "Vocabulary/Interfaces/IGameplayState.h"

namespace Implementations::Gameplay {

/// The run-wide flags of the application: whether a level run is going on, whether it
/// is logically paused and whether auto-aim is on. Kept across scene loads. It owns the
/// level clock; starting and ending a run also starts and stops it.
///
/// The paused flag only tells pollers that the run is waiting; it never touches the
/// engine's time scale (the clock's `Pause` does that).
class GameplayManager : public Engine::IInitializable, public IGameplayState {
 public:
  void Initialize() override {}

  bool IsGameplayStateActive() const override { return _isGameplayStateActive; }
  bool IsGameplayPaused() const { return _isGameplayPaused; }
  bool IsAutoAimActive() const { return _isAutoAimActive; }
  /// Stores the value and raises `OnAutoAimChanged`, also when it did not change.
  void SetAutoAimActive(bool active);

  /// Marks the run active, restarts the level clock and raises `OnGameplayStart`.
  void StartGameplay();
  /// Marks the run over, stops the level clock (its count is kept) and raises `OnGameplayEnd`.
  void EndGameplay();
  /// The level clock of the run (paused by the pause screen, frozen while a boss attacks).
  GameplayTimeTracker& Clock() { return _clock; }
  void PauseGameplay() { _isGameplayPaused = true; }
  void UnpauseGameplay() { _isGameplayPaused = false; }

  Engine::Event<bool> OnAutoAimChanged;
  Engine::Event<> OnGameplayStart;
  Engine::Event<> OnGameplayEnd;
  Engine::Event<>& GameplayStarted() override { return OnGameplayStart; }
  Engine::Event<>& GameplayEnded() override { return OnGameplayEnd; }

 private:
  bool _isGameplayStateActive = false;
  bool _isGameplayPaused = false;
  bool _isAutoAimActive = false;
  GameplayTimeTracker _clock;
};

}  // namespace Implementations::Gameplay
