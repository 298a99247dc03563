#pragma once

#include "Units/Specifics/States/ContinuousAttackState.h"

namespace Implementations::AI {

/// `ContinuousAttackState` with the unit's `VariablesTag` `SecondDeviceAttribute`.
class ContinuousSecondAttackState final : public ContinuousAttackState {
 public:
  ContinuousSecondAttackState(Fundamentals::IAttributable& unit, Engine::Transform& transform, bool rotateToTarget);
};

}  // namespace Implementations::AI
