#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <memory>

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

/// Roaming inside a box of the ground plane: waits `waitTime` seconds, then walks
/// `patrolDistance` towards a random point of the box (x then z drawn uniformly, both ends
/// included), completes on arrival and waits again. A draw more than 4 m behind the unit in
/// z aims 4 m ahead of it instead; targets are clamped into the box and kept at the unit's
/// height; a draw nearer than half the patrol distance is drawn again, at most
/// `kMaxDraws` times, after which the farthest draw is taken (and a warning logged once),
/// so a box too small for the distance never stalls the frame. Exiting stops the unit.
/// `minBounds` and `maxBounds` are (x, z) pairs. Needs `VariablesTag` `MovePositionAttribute`
/// and `CharacteristicsTag` `RotationSpeedAttribute`.
class RandomPatrolState final : public BaseState {
 public:
  static constexpr int kMaxDraws = 16;

  RandomPatrolState(Fundamentals::IAttributable& unit, Engine::Transform& transform, glm::vec2 minBounds,
                    glm::vec2 maxBounds, float patrolDistance, float stopDistance, float waitTime);

  void Enter(IStateMachine& machine) override;
  void LogicUpdate() override;
  void Exit() override;

  glm::vec3 TargetPosition() const { return _targetPosition; }
  bool IsWaiting() const { return _waiting; }

 private:
  void DrawTarget();

  Engine::ComponentHandle<Engine::Transform> _transform;
  glm::vec2 _minBounds;
  glm::vec2 _maxBounds;
  float _patrolDistance = 0.0f;  ///< metres
  float _stopDistance = 0.0f;    ///< metres
  float _waitTime = 0.0f;        ///< seconds
  float _maxNegativeZOffset = -4.0f;
  glm::vec3 _targetPosition{0.0f};
  Extensions::StopWatch _watch{0.0f, true};
  bool _waiting = false;
  bool _warned = false;
  std::shared_ptr<Combat::MovePositionAttribute> _movePositionAttribute;
  std::shared_ptr<Combat::RotationSpeedAttribute> _rotationSpeedAttribute;
};

}  // namespace Implementations::AI
