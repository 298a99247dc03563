#pragma once

#include "AIStateMachine/Specifics/BaseState.h"
#include "Engine/Tasks/ScopedCancellation.h"
#include "Engine/Tasks/Task.h"

namespace Implementations::AI {

/// Completes `duration` seconds of scaled time after its entry. The wait belongs to the
/// visit: exiting the state (or dropping it with its graph) cancels it.
class DelayState final : public BaseState {
 public:
  explicit DelayState(float duration) : _duration(duration) {}

  void Enter(IStateMachine& machine) override;
  void Exit() override;

 private:
  Engine::Task<> CompleteAfterDelay(Engine::CancellationToken token);

  float _duration = 0.0f;  ///< seconds
  Engine::ScopedCancellation _visit;
};

}  // namespace Implementations::AI
