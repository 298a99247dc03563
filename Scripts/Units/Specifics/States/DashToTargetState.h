#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "AIStateMachine/Specifics/BaseState.h"
#include "Engine/Scene/ComponentHandle.h"
#include "Engine/Tasks/ScopedCancellation.h"
#include "Engine/Tasks/Task.h"

namespace Engine {
class Transform;
}

namespace Implementations::Combat {
class DashSpeedAttribute;
class DashTargetPositionAttribute;
class MovePositionAttribute;
class MovementSpeedAttribute;
class RotationSpeedAttribute;
}  // namespace Implementations::Combat

namespace Implementations::Fundamentals {
class IAttributable;
}

namespace Implementations::AI {

/// Writes a unit's next dash target (`VariablesTag` `DashTargetPositionAttribute`, and its
/// move target position); may be empty, and then the state dashes to the target already held.
using DashTargetPicker = std::function<void(Fundamentals::IAttributable& unit, Engine::Transform& transform)>;

/// One dash: a charge-up followed by a fast run to the dash target position.
/// Entry asks the picker for a target, spends one of the unit's `DashesLeftAttribute` (when
/// it has one) and adds `DashChargingAttribute`. After `channelingDuration` seconds of scaled
/// time the unit's movement speed becomes its dash speed, the charging marker goes and
/// `DashAttribute` comes; the run then writes the dash target into the move position until
/// the unit is within the stop distance, removes `DashAttribute` and completes. While
/// charging it only turns to the target.
/// The charge-up belongs to the visit: exiting (or dropping the state with its graph)
/// cancels it, removes both markers, gives back the movement speed it had before the dash
/// and stops the unit, so a dead or pooled unit never dashes on.
/// Needs `VariablesTag` `DashTargetPositionAttribute` and `MovePositionAttribute` and
/// `CharacteristicsTag` `RotationSpeedAttribute`, `MovementSpeedAttribute` and `DashSpeedAttribute`.
class DashToTargetState final : public BaseState {
 public:
  DashToTargetState(Fundamentals::IAttributable& unit, Engine::Transform& transform, DashTargetPicker picker,
                    float stopDistance, float channelingDuration);

  void Enter(IStateMachine& machine) override;
  void LogicUpdate() override;
  void Exit() override;

  bool IsChanneling() const { return _isChanneling; }

 private:
  Engine::Task<> Charge(Engine::CancellationToken token);
  void StopUnit();

  Fundamentals::IAttributable* _unit;  ///< not owned; outlives the graph that holds the state
  Engine::ComponentHandle<Engine::Transform> _transform;
  DashTargetPicker _dashTargetPositionController;
  float _stopDistance = 0.0f;        ///< metres
  float _channelingDuration = 0.0f;  ///< seconds
  bool _isChanneling = false;
  std::optional<float> _speedBeforeDash;  ///< set while the unit runs at dash speed
  std::shared_ptr<Combat::DashTargetPositionAttribute> _dashTargetPositionAttribute;
  std::shared_ptr<Combat::MovePositionAttribute> _movePositionAttribute;
  std::shared_ptr<Combat::RotationSpeedAttribute> _rotationSpeedAttribute;
  std::shared_ptr<Combat::MovementSpeedAttribute> _movementSpeedAttribute;
  std::shared_ptr<Combat::DashSpeedAttribute> _dashSpeedAttribute;
  Engine::ScopedCancellation _visit;
};

}  // namespace Implementations::AI
