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

/// Holds while the unit faces its combat target's position: the `FacingMeasure`
/// towards it is at most `_angleError` (not degrees: see `FacingMeasure`). False
/// without a target or when its transform is gone.
/// The attribute is fetched once here: building the condition on a unit without a
/// `VariablesTag` `CombatTargetAttribute` throws `std::invalid_argument`.
class FacingTargetCondition final : public IStateCondition {
 public:
  FacingTargetCondition(const Fundamentals::IAttributable& container, Engine::Transform& transform, float angleError);

  bool Check() override;

 private:
  std::shared_ptr<Combat::CombatTargetAttribute> _combatTargetAttribute;
  Engine::ComponentHandle<Engine::Transform> _transform;
  float _angleError = 0.0f;  ///< the facing measure's units, 0 to 180
};

}  // namespace Implementations::AI
