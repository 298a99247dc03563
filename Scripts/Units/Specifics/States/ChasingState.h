#pragma once

#include <memory>

#include "AIStateMachine/Specifics/BaseState.h"
#include "Engine/Scene/ComponentHandle.h"

namespace Engine {
class Transform;
}

namespace Implementations::Combat {
class CombatTargetAttribute;
class MovePositionAttribute;
class RotationSpeedAttribute;
}  // namespace Implementations::Combat

namespace Implementations::Fundamentals {
class IAttributable;
}

namespace Implementations::AI {

/// Running after the combat target: while the distance to its position minus its radius
/// is beyond the stop distance, writes its position into the move position every frame;
/// within reach it stops, turns to it and completes. Without a target it stops and
/// completes. Exiting stops the unit. Needs `VariablesTag` `CombatTargetAttribute` and
/// `MovePositionAttribute` and `CharacteristicsTag` `RotationSpeedAttribute`.
class ChasingState final : public BaseState {
 public:
  ChasingState(Fundamentals::IAttributable& unit, Engine::Transform& transform, float stopDistance);

  void LogicUpdate() override;
  void Exit() override;

 private:
  Engine::ComponentHandle<Engine::Transform> _transform;
  float _stopDistance = 0.0f;  ///< metres from the target's surface
  std::shared_ptr<Combat::CombatTargetAttribute> _combatTargetAttribute;
  std::shared_ptr<Combat::MovePositionAttribute> _movePositionAttribute;
  std::shared_ptr<Combat::RotationSpeedAttribute> _rotationSpeedAttribute;
};

}  // namespace Implementations::AI
