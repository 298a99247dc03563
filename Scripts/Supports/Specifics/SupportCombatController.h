#pragma once

#include <memory>
#include <string_view>

#include "Engine/Core/Event.h"
#include "Engine/Core/Registered.h"
#include "Engine/Injection/Injectable.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/ComponentHandle.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Tasks/Task.h"
#include "Fundamentals/Basics/IAttributable.h"
#include "Gameplay/Basics/GameplayManager.h"
#include "Units/Basics/UnitsManager.h"

namespace Implementations::Combat {
class CombatTargetAttribute;
class DeviceAttribute;
class PlayerTransformAttribute;
class RotationSpeedAttribute;
}  // namespace Implementations::Combat

namespace Implementations::Supports {

/// The plain support: each frame of a run, while alive, it turns `_transform` towards
/// its target (world forward without one) and uses its weapon whenever the target's
/// surface is within the weapon's attack distance of the player, with no facing test;
/// a weapon that needs reloading is asked to reload. It only adds `UseEffectAttribute`
/// and `RefreshEffectAttribute` to its unit. One frame after waking it re-applies its
/// unit's definition.
///
/// Content: "_unit" (the support's `Unit`), "_transform" (the turning body),
/// "_combatTargetController" (its target finder; not read here).
class SupportCombatController : public Engine::Registered<SupportCombatController, Engine::Component>,
                                public Engine::Injectable<SupportCombatController> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Supports.SupportCombatController, Game";

  SupportCombatController() = default;

  void Construct(Units::UnitsManager& unitsManager, Gameplay::GameplayManager& gameplayManager);

  /// Caches the unit's attributes and re-applies its definition one frame later.
  void Awake() override;
  /// Starts watching the unit's death.
  void OnEnable() override;
  /// Stops watching and forgets the death.
  void OnDisable() override;
  /// `RotateCharacter`, then `ProcessCombat`, while alive in a run.
  void Update() override;

  /// Turns towards the target, or world forward without one.
  void RotateCharacter();
  /// Asks for a reload and a use as the target's distance from the player allows.
  void ProcessCombat();

  bool IsDead() const { return _isDead; }

  /// The unit: any attribute container component (a `Unit` in content).
  void SetUnit(Engine::Component* unit) { _unit = Engine::ComponentHandle<Engine::Component>(unit); }
  void SetTransform(Engine::Transform* transform) {
    _transform = Engine::ComponentHandle<Engine::Transform>(transform);
  }

  void Serialize(Engine::JsonArchive& archive) override;

 private:
  void HandleAttributeAdding(const std::shared_ptr<Fundamentals::ITag>& tag,
                             const std::shared_ptr<Fundamentals::IAttribute>& attribute);
  void HandleAttributeRemoving(const std::shared_ptr<Fundamentals::ITag>& tag,
                               const std::shared_ptr<Fundamentals::IAttribute>& attribute);
  Engine::Task<> ReapplyDefinition(Engine::CancellationToken token);
  Fundamentals::IAttributable* UnitObject() const;

  Engine::ComponentHandle<Engine::Component> _unit;
  Engine::ComponentHandle<Engine::Transform> _transform;
  Engine::ComponentHandle<Engine::Component> _combatTargetController;
  Units::UnitsManager* _unitsManager = nullptr;
  Gameplay::GameplayManager* _gameplayManager = nullptr;
  std::shared_ptr<Combat::RotationSpeedAttribute> _rotationSpeedAttribute;
  std::shared_ptr<Combat::CombatTargetAttribute> _combatTargetAttribute;
  std::shared_ptr<Combat::DeviceAttribute> _deviceAttribute;
  std::shared_ptr<Combat::PlayerTransformAttribute> _playerTransformAttribute;
  bool _isDead = false;
  Engine::SubscriptionToken _addedToken{};
  Engine::SubscriptionToken _removedToken{};
};

}  // namespace Implementations::Supports
