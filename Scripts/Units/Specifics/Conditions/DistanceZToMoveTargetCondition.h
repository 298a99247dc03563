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

/// Holds while the unit's move target position is at most `_distance` (metres) away
/// along z alone. False without a move target position.
/// The attribute is fetched once here: building the condition on a unit without a
/// `VariablesTag` `MoveTargetPositionAttribute` throws `std::invalid_argument`.
class DistanceZToMoveTargetCondition final : public IStateCondition {
 public:
  DistanceZToMoveTargetCondition(const Fundamentals::IAttributable& container, Engine::Transform& transform,
                                 float distance);

  bool Check() override;

 private:
  std::shared_ptr<Combat::MoveTargetPositionAttribute> _moveTargetPositionAttribute;
  Engine::ComponentHandle<Engine::Transform> _transform;
  float _distance = 0.0f;  ///< metres
};

}  // namespace Implementations::AI
