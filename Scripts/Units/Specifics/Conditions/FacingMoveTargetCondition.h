#pragma once

#include <memory>

#include "AIStateMachine/Basics/IStateCondition.h"
#include "Engine/Scene/ComponentHandle.h"

namespace Engine {
class Transform;
}

namespace Implementations::Combat {
class MoveTargetPositionAttribute;
}

namespace Implementations::Fundamentals {
class IAttributable;
}

namespace Implementations::AI {

/// Holds while the unit faces its move target position: the `FacingMeasure` towards
/// it is at most `_angleError` (not degrees: see `FacingMeasure`). False without a
/// move target position.
/// The attribute is fetched once here: building the condition on a unit without a
/// `VariablesTag` `MoveTargetPositionAttribute` throws `std::invalid_argument`.
class FacingMoveTargetCondition final : public IStateCondition {
 public:
  FacingMoveTargetCondition(const Fundamentals::IAttributable& container, Engine::Transform& transform,
                            float angleError);

  bool Check() override;

 private:
  std::shared_ptr<Combat::MoveTargetPositionAttribute> _moveTargetPositionAttribute;
  Engine::ComponentHandle<Engine::Transform> _transform;
  float _angleError = 0.0f;  ///< the facing measure's units, 0 to 180
};

}  // namespace Implementations::AI
