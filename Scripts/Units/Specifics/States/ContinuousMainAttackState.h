#pragma once

#include "Units/Specifics/States/ContinuousAttackState.h"

namespace Implementations::AI {

/// `ContinuousAttackState` with the unit's `VariablesTag` `MainDeviceAttribute`.
class ContinuousMainAttackState final : public ContinuousAttackState {
 public:
  ContinuousMainAttackState(Fundamentals::IAttributable& unit, Engine::Transform& transform, bool rotateToTarget);
};

}  // namespace Implementations::AI
