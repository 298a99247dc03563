#pragma once

#include <memory>
#include <vector>

#include "AIStateMachine/Specifics/BaseState.h"
#include "Engine/Scene/ComponentHandle.h"
#include "Extensions/Basics/StopWatch.h"

namespace Engine {
class Transform;
}

namespace Implementations::Combat {
class MovePositionAttribute;
class RotationSpeedAttribute;
}  // namespace Implementations::Combat

namespace Implementations::Fundamentals {
class IAttributable;
}

namespace Implementations::AI {

/// Walking a round of patrol points: walks to the current point; standing there (within
/// the stop distance) it turns to it, completes, and after `patrolRate` seconds moves on
/// to the next point (the first after the last). The timer restarts at each entry.
/// Without points, or when the current point is gone, it stops and completes. Exiting
/// stops the unit. Needs `VariablesTag` `MovePositionAttribute` and `CharacteristicsTag`
/// `RotationSpeedAttribute`.
class PatrollingState final : public BaseState {
 public:
  PatrollingState(Fundamentals::IAttributable& unit, Engine::Transform& transform,
                  std::vector<Engine::Transform*> patrolPoints, float patrolRate, float stopDistance);

  void Enter(IStateMachine& machine) override;
  void LogicUpdate() override;
  void Exit() override;

  std::size_t TargetPointIndex() const { return _targetPointIndex; }

 private:
  Engine::ComponentHandle<Engine::Transform> _transform;
  std::vector<Engine::ComponentHandle<Engine::Transform>> _patrollPoints;
  float _patrollRate = 0.0f;   ///< seconds at each point
  float _stopDistance = 0.0f;  ///< metres
  Extensions::StopWatch _watch{0.0f, true};
  std::size_t _targetPointIndex = 0;
  std::shared_ptr<Combat::MovePositionAttribute> _movePositionAttribute;
  std::shared_ptr<Combat::RotationSpeedAttribute> _rotationSpeedAttribute;
};

}  // namespace Implementations::AI
