#pragma once

#include <memory>

#include "AIStateMachine/Basics/IStateCondition.h"
#include "Engine/Physics/CollisionMatrix.h"
#include "Engine/Scene/ComponentHandle.h"

namespace Engine {
class Transform;
}

namespace Implementations::Combat {
class CombatTargetAttribute;
}

namespace Implementations::Fundamentals {
class IAttributable;
}

namespace Implementations::AI {

/// Holds while nothing on `_obstaclesMask` lies between the origin and the unit's
/// combat target: a ray from the origin's position to the target's `CenterPosition`
/// hits no collider of those layers (triggers count as the physics world's default
/// says). Anything before the centre counts, also inside the target's own body when
/// that is on the mask. False without a target or when its transform is gone; true
/// when no physics system runs, since nothing can stand in the way then.
/// The attribute is fetched once here: building the condition on a unit without a
/// `VariablesTag` `CombatTargetAttribute` throws `std::invalid_argument`.
class NoObstacleCondition final : public IStateCondition {
 public:
  NoObstacleCondition(const Fundamentals::IAttributable& container, Engine::Transform& origin,
                      Engine::LayerMask obstaclesMask);

  bool Check() override;

 private:
  std::shared_ptr<Combat::CombatTargetAttribute> _combatTargetAttribute;
  Engine::ComponentHandle<Engine::Transform> _origin;
  Engine::LayerMask _obstaclesMask = 0;
};

}  // namespace Implementations::AI
