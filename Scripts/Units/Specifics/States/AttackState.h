#pragma once

#include <memory>

#include "AIStateMachine/Specifics/BaseState.h"
#include "Engine/Core/Event.h"
#include "Engine/Scene/ComponentHandle.h"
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

/// One attack. With a device in the unit's device attribute, an entry asks for one use
/// (`UseEffectAttribute` on the unit) and completes when the device's `AttackEffectAttribute`
/// goes, asking for a refresh (`RefreshEffectAttribute`); without a device the unit's own
/// `AttackEffectAttribute` is the attack, and removing it completes the state. No combat
/// target at entry completes at once and adds nothing; losing the target or a
/// `StopAttackAttribute` on the unit removes the unit's attack marker and completes.
/// The removal watch lasts from entry to exit, on the container it was taken on.
/// Needs `VariablesTag` `CombatTargetAttribute` and `DeviceAttribute` (exactly that class)
/// and `CharacteristicsTag` `RotationSpeedAttribute`.
class AttackState : public BaseState {
 public:
  AttackState(Fundamentals::IAttributable& unit, Engine::Transform& transform, bool rotateToTarget);
  ~AttackState() override;

  void Enter(IStateMachine& machine) override;
  void LogicUpdate() override;
  void Exit() override;

 protected:
  /// For the kinds that attack with another device attribute of the unit.
  AttackState(Fundamentals::IAttributable& unit, Engine::Transform& transform, bool rotateToTarget,
              std::shared_ptr<Combat::DeviceAttribute> deviceAttribute);

  virtual void HandleAttributeRemoving(const std::shared_ptr<Fundamentals::ITag>& tag,
                                       const std::shared_ptr<Fundamentals::IAttribute>& attribute);
  /// Turns towards the combat target when rotating to it; true when there is a target.
  bool TurnToTarget();

  Fundamentals::IAttributable* _unit;  ///< not owned; outlives the graph that holds the state
  Engine::ComponentHandle<Engine::Transform> _transform;
  bool _rotateToTarget = false;
  std::shared_ptr<Combat::CombatTargetAttribute> _combatTargetAttribute;
  std::shared_ptr<Combat::RotationSpeedAttribute> _rotationSpeedAttribute;
  std::shared_ptr<Combat::DeviceAttribute> _deviceAttribute;

 private:
  void Unsubscribe();

  // What the removal watch listens to: the device (by handle, it may be destroyed) or the unit.
  Engine::ComponentHandle<Combat::Device> _watchedDevice;
  bool _watchingUnit = false;
  Engine::SubscriptionToken _removedToken;
  std::shared_ptr<int> _life = std::make_shared<int>(0);  ///< expires with the state
};

}  // namespace Implementations::AI
