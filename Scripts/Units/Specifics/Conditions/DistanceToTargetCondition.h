#pragma once

#include <memory>

#include "AIStateMachine/Basics/IStateCondition.h"
#include "Engine/Scene/ComponentHandle.h"

namespace Engine {
class Transform;
}

namespace Implementations::Combat {
class CombatTargetAttribute;
}

namespace Implementations::Fundamentals {
class IAttributable;
}

namespace Implementations::AI {

/// Holds while the unit's combat target is within reach: the distance from the own
/// position to the target's position, minus the target's `Radius`, is at most
/// `_distance` (metres, in 3D). False without a target or when its transform is gone.
/// The attribute is fetched once here: building the condition on a unit without a
/// `VariablesTag` `CombatTargetAttribute` throws `std::invalid_argument`.
class DistanceToTargetCondition final : public IStateCondition {
 public:
  DistanceToTargetCondition(const Fundamentals::IAttributable& container, Engine::Transform& transform, float distance);

  bool Check() override;

 private:
  std::shared_ptr<Combat::CombatTargetAttribute> _combatTargetAttribute;
  Engine::ComponentHandle<Engine::Transform> _transform;
  float _distance = 0.0f;  ///< metres
};

}  // namespace Implementations::AI
