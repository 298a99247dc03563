#include "Gameplay/Basics/GameplayTimeTracker.h"

#include <algorithm>

#include "Engine/Tasks/Waits.h"
#include "Engine/Time/Time.h"

namespace Implementations::Gameplay {

GameplayTimeTracker& GameplayTimeTracker::Instance() {
  static GameplayTimeTracker instance;
  return instance;
}

void GameplayTimeTracker::Activate() {
  _gameplayTime = 0.0f;
  if (_isTracking) return;
  _isPaused = false;
  _isFrozen = false;
  _isTracking = true;
  Track(++_generation).Forget();
}

Engine::Task<> GameplayTimeTracker::Track(std::uint64_t generation) {
  // Clears the tracking flag when this loop's frame goes away without a stop (its frame
  // loop was destroyed), so the next `Activate` starts a new loop.
  struct EndGuard {
    GameplayTimeTracker* tracker;
    std::uint64_t generation;
    ~EndGuard() {
      if (tracker->_generation == generation) tracker->_isTracking = false;
    }
  } guard{this, generation};

  while (_isTracking && _generation == generation) {
    if (!_isPaused && !_isFrozen) _gameplayTime += Engine::Time::DeltaTime();
    co_await Engine::NextFrame(Engine::FramePhase::Update, Engine::CancellationToken::None());
  }
}

void GameplayTimeTracker::Reset() {
  _gameplayTime = 0.0f;
  _isPaused = false;
  _isFrozen = false;
  _isTracking = false;
  _lastTimeScale = 0.0f;
  ++_generation;
}

void GameplayTimeTracker::Pause() {
  _isPaused = true;
  if (Engine::Time::TimeScale() > 0.0f) _lastTimeScale = Engine::Time::TimeScale();
  Engine::Time::SetTimeScale(0.0f);
}

void GameplayTimeTracker::Resume() {
  _isPaused = false;
  Engine::Time::SetTimeScale(std::max(_lastTimeScale, 1.0f));
}

}  // namespace Implementations::Gameplay
