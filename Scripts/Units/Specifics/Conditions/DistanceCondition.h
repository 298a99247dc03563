#pragma once

#include "AIStateMachine/Basics/IStateCondition.h"
#include "Engine/Scene/ComponentHandle.h"

namespace Engine {
class Transform;
}

namespace Implementations::AI {

/// Holds while two transforms are at most `_distance` apart (straight-line, in 3D).
/// A transform that is gone answers false.
class DistanceCondition final : public IStateCondition {
 public:
  DistanceCondition(Engine::Transform& origin, Engine::Transform& target, float distance);

  bool Check() override;

 private:
  Engine::ComponentHandle<Engine::Transform> _origin;
  Engine::ComponentHandle<Engine::Transform> _target;
  float _distance = 0.0f;
};

}  // namespace Implementations::AI
