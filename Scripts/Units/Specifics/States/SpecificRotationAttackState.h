#pragma once

#include <glm/gtc/quaternion.hpp>

#include "Units/Specifics/States/AttackState.h"

namespace Implementations::AI {

/// An `AttackState` that holds a fixed facing: unless it rotates to the target, each frame
/// turns the unit towards `targetRotation` (world) by at most the rotation speed times the
/// frame's time step, in degrees. It completes only when the attack effect is removed.
class SpecificRotationAttackState final : public AttackState {
 public:
  SpecificRotationAttackState(Fundamentals::IAttributable& unit, Engine::Transform& transform, bool rotateToTarget,
                              glm::quat targetRotation);

  void LogicUpdate() override;

 private:
  glm::quat _targetRotation;
};

}  // namespace Implementations::AI
