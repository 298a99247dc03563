#pragma once

#include "AIStateMachine/Specifics/BaseState.h"
#include "Engine/Scene/ComponentHandle.h"

namespace Engine {
class Transform;
}

namespace Implementations::Fundamentals {
class IAttributable;
}

namespace Implementations::AI {

/// Asks the unit's explosion handler to blow it up where it stands: at entry it adds an
/// `EffectsTag` `ExplosionEffectAttribute` holding the unit's position (a held one takes
/// the position over). Never completes.
class ExplosionState final : public BaseState {
 public:
  ExplosionState(Fundamentals::IAttributable& unit, Engine::Transform& transform);

  void Enter(IStateMachine& machine) override;

 private:
  Fundamentals::IAttributable* _unit;  ///< not owned; outlives the graph that holds the state
  Engine::ComponentHandle<Engine::Transform> _transform;
};

}  // namespace Implementations::AI
