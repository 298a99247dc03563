#pragma once

#include <memory>

#include "AIStateMachine/Specifics/BaseState.h"
#include "Engine/Scene/ComponentHandle.h"

namespace Engine {
class Transform;
}

namespace Implementations::Combat {
class MovePositionAttribute;
class MoveTargetPositionAttribute;
class RotationSpeedAttribute;
}  // namespace Implementations::Combat

namespace Implementations::Fundamentals {
class IAttributable;
}

namespace Implementations::AI {

/// Walking to the move target position: writes it into the move position while farther
/// than the stop distance (only when it changed, so a target that stays put raises no
/// move-position events), then turns to it, stops and completes. Without a move target it
/// stops and completes. Exiting stops the unit. Needs `VariablesTag`
/// `MoveTargetPositionAttribute` and `MovePositionAttribute` and `CharacteristicsTag`
/// `RotationSpeedAttribute` (else `std::invalid_argument`).
class MoveToTargetState final : public BaseState {
 public:
  MoveToTargetState(Fundamentals::IAttributable& unit, Engine::Transform& transform, float stopDistance);

  void LogicUpdate() override;
  void Exit() override;

 private:
  Engine::ComponentHandle<Engine::Transform> _transform;
  float _stopDistance = 0.0f;  ///< metres
  std::shared_ptr<Combat::MoveTargetPositionAttribute> _moveTargetPositionAttribute;
  std::shared_ptr<Combat::MovePositionAttribute> _movePositionAttribute;
  std::shared_ptr<Combat::RotationSpeedAttribute> _rotationSpeedAttribute;
};

}  // namespace Implementations::AI
