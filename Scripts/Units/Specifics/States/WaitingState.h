#pragma once

#include <memory>

#include "AIStateMachine/Specifics/BaseState.h"

namespace Implementations::Fundamentals {
class IAttributable;
}

namespace Implementations::AI {

/// A pause the graph watches through the unit's `EffectsTag` `WaitingAttribute`: added at
/// entry, removed once `duration` seconds of scaled time have passed in the state, and
/// removed at exit too, so a unit that leaves early never keeps the marker. Each entry
/// waits the full duration again. Never completes: graphs leave it when the marker goes.
class WaitingState final : public BaseState {
 public:
  WaitingState(Fundamentals::IAttributable& unit, float duration);

  void Enter(IStateMachine& machine) override;
  void LogicUpdate() override;
  void Exit() override;

 private:
  Fundamentals::IAttributable* _unit;  ///< not owned; outlives the graph that holds the state
  float _duration = 0.0f;              ///< seconds
  float _elapsedTime = 0.0f;           ///< seconds since entry
};

}  // namespace Implementations::AI
