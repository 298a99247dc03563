#pragma once

#include <glm/vec3.hpp>

#include <memory>

#include "AIStateMachine/Specifics/BaseState.h"
#include "Engine/Scene/ComponentHandle.h"

namespace Engine {
class Transform;
}

namespace Implementations::Combat {
class CombatTargetAttribute;
class RotationSpeedAttribute;
}  // namespace Implementations::Combat

namespace Implementations::Fundamentals {
class IAttributable;
}

namespace Implementations::AI {

/// Standing still: turns towards the combat target when there is one, else (when
/// `useStartRotation`) back towards the start look direction. Never completes.
/// Needs `VariablesTag` `CombatTargetAttribute` and `CharacteristicsTag`
/// `RotationSpeedAttribute` on the unit (else `std::invalid_argument`).
class IdleState final : public BaseState {
 public:
  IdleState(Fundamentals::IAttributable& unit, Engine::Transform& transform, glm::vec3 startLookDirection,
            bool useStartRotation);

  void LogicUpdate() override;

 private:
  Engine::ComponentHandle<Engine::Transform> _transform;
  glm::vec3 _startLookDirection;
  bool _useStartRotation = false;
  std::shared_ptr<Combat::CombatTargetAttribute> _combatTargetAttribute;
  std::shared_ptr<Combat::RotationSpeedAttribute> _rotationSpeedAttribute;
};

}  // namespace Implementations::AI
