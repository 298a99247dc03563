#pragma once

#include <memory>

#include "AIStateMachine/Specifics/BaseState.h"
#include "Engine/Core/Event.h"
#include "Engine/Scene/ComponentHandle.h"
#include "Extensions/Basics/StopWatch.h"
#include "Fundamentals/Basics/IAttributable.h"

namespace Engine {
class Transform;
}

namespace Implementations::Combat {
class CombatTargetAttribute;
class Device;
class DeviceAttribute;
class RotationSpeedAttribute;
}  // namespace Implementations::Combat

namespace Implementations::AI {

/// The ranged attack. Entry with a combat target and a device watches the device's
/// markers; a device that needs a reload gets a refresh request (`RefreshEffectAttribute`)
/// and the state completes at once, as it does without a target or device. After
/// `startDelay` seconds in the state, each frame with a target turns to it and asks for a
/// use (`UseEffectAttribute`; the device's own rate decides when it fires). A reload
/// required while shooting asks for a refresh; the end of a reload completes the state.
/// The device watch lasts from entry to exit. Needs `VariablesTag` `CombatTargetAttribute`
/// and `DeviceAttribute` and `CharacteristicsTag` `RotationSpeedAttribute`.
class ShootingState final : public BaseState {
 public:
  ShootingState(Fundamentals::IAttributable& unit, Engine::Transform& transform, float startDelay);
  ~ShootingState() override;

  void Enter(IStateMachine& machine) override;
  void LogicUpdate() override;
  void Exit() override;

 private:
  void Unsubscribe();

  Fundamentals::IAttributable* _unit;  ///< not owned; outlives the graph that holds the state
  Engine::ComponentHandle<Engine::Transform> _transform;
  float _startDelay = 0.0f;  ///< seconds
  Extensions::StopWatch _delayWatch{0.0f, true};
  std::shared_ptr<Combat::CombatTargetAttribute> _combatTargetAttribute;
  std::shared_ptr<Combat::DeviceAttribute> _deviceAttribute;
  std::shared_ptr<Combat::RotationSpeedAttribute> _rotationSpeedAttribute;
  Engine::ComponentHandle<Combat::Device> _watchedDevice;
  Engine::SubscriptionToken _addedToken;
  Engine::SubscriptionToken _removedToken;
};

}  // namespace Implementations::AI
