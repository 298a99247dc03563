/*
 * Counts level time in a task that shares one state object with the tracker. `Activate` starts the
 * loop under a new generation number, and the loop ends once tracking is switched off or that
 * number has moved on. Pause and freeze are flags which the loop polls each frame, so they suspend
 * the count without ending the loop.
 */
#include "Gameplay/Basics/GameplayTimeTracker.h"

#include <algorithm>
#include <utility>

#include "Engine/Tasks/Waits.h"
#include "Engine/Time/Time.h"

namespace Implementations::Gameplay {

GameplayTimeTracker::~GameplayTimeTracker() {
  _state->isTracking = false;
  ++_state->generation;
}

void GameplayTimeTracker::Activate() {
  State& state = *_state;
  state.gameplayTime = 0.0f;
  if (state.isTracking) return;
  state.isPaused = false;
  state.isFrozen = false;
  state.isTracking = true;
  Track(_state, ++state.generation).Forget();
}

Engine::Task<> GameplayTimeTracker::Track(std::shared_ptr<State> state, std::uint64_t generation) {
  // Clears the tracking flag when this loop's frame goes away without a stop (its frame
  // loop was destroyed), so the next `Activate` starts a new loop.
  struct EndGuard {
    // A raw pointer is enough: a coroutine's locals are destroyed before its parameter copies, so
    // the shared pointer still holds the state.
    State* state;
    std::uint64_t generation;
    ~EndGuard() {
      // A stale loop leaves the flag alone, because it then belongs to the newer loop.
      if (state->generation == generation) state->isTracking = false;
    }
  } guard{state.get(), generation};

  while (state->isTracking && state->generation == generation) {
    if (!state->isPaused && !state->isFrozen) state->gameplayTime += Engine::Time::DeltaTime();
    co_await Engine::NextFrame(Engine::FramePhase::Update, Engine::CancellationToken::None());
  }
}

void GameplayTimeTracker::Reset() {
  // Carried across the overwrite: counting again from 0 could hand a later loop the number of one
  // still waiting.
  const std::uint64_t generation = _state->generation + 1;
  *_state = State{};
  _state->generation = generation;
}

void GameplayTimeTracker::Pause() {
  _state->isPaused = true;
  if (Engine::Time::TimeScale() > 0.0f) _state->lastTimeScale = Engine::Time::TimeScale();
  Engine::Time::SetTimeScale(0.0f);
}

void GameplayTimeTracker::Resume() {
  _state->isPaused = false;
  // Without an earlier pause the saved scale is still 0, and the maximum then gives 1 instead of a
  // halted engine.
  Engine::Time::SetTimeScale(std::max(_state->lastTimeScale, 1.0f));
}

}  // namespace Implementations::Gameplay
