#pragma once

#include <memory>
#include <string_view>

#include "Combat/Specifics/Controllers/CombatTargetController.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Registered.h"
#include "Engine/Injection/Injectable.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/ComponentHandle.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Tasks/Task.h"
#include "Events/Basics/EventsManager.h"
#include "Fundamentals/Basics/IAttributable.h"
#include "Gameplay/Basics/GameplayManager.h"
#include "Units/Basics/UnitsManager.h"
#include "Units/Specifics/Components/Unit.h"

namespace Implementations::Combat {
class Device;
class ICombatTarget;
}  // namespace Implementations::Combat

namespace Implementations::Gameplay {

/// Aims and fires for the player. Every frame, unless the unit is dead, it turns the body
/// (`_transform`) towards the unit's combat target (or world forward without one), tests
/// whether this object faces the target horizontally (cosine above `_epsilonDotProduct`),
/// and asks the weapon through markers under the unit's `EffectsTag`: a reload
/// (`RefreshEffectAttribute`) while the weapon carries `ReloadRequiredAttribute`, and a shot
/// (`UseEffectAttribute`) while the target's edge (distance minus its radius) is within the
/// weapon's attack distance and the body faces it. The device handlers act on the markers.
///
/// A `DeathAttribute` added to the unit while a run is active ends the level with one
/// `GameLostEvent`; a death outside a run, a second death marker or a death after the run
/// was won fires nothing. One frame after waking it dresses the unit from its unit data.
class PlayerCombatController : public Engine::Registered<PlayerCombatController, Engine::Component>,
                               public Engine::Injectable<PlayerCombatController> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Gameplay.PlayerCombatController, Game";

  void Construct(Units::UnitsManager& unitsManager, std::shared_ptr<Events::EventsManager> eventsManager,
                 std::shared_ptr<GameplayManager> gameplayManager);

  /// Waits one frame, then applies the unit data named by the unit's `UnitAttribute`.
  void Awake() override;
  /// Listens to the unit's attribute events and to the win.
  void OnEnable() override;
  /// Stops listening and clears the dead flag.
  void OnDisable() override;
  void Update() override;

  /// Called with a tapped enemy, or null when the selection is cleared. A switch while a
  /// target is held holds the body still for the unit's `AnimationDurationAttribute` seconds.
  void SelectTarget(Fundamentals::IAttributable* target);

  bool IsDead() const { return _isDead; }
  bool IsTurnedTowardsTarget() const { return _isTurnedTowardsTarget; }

  /// Reads or writes "_unit", "_transform", "_combatTargetController" and "_epsilonDotProduct".
  void Serialize(Engine::JsonArchive& archive) override;

  // Authoring and tests.
  void SetUnit(Units::Unit* unit) { _unit = Engine::ComponentHandle<Units::Unit>(unit); }
  void SetBody(Engine::Transform* body) { _transform = Engine::ComponentHandle<Engine::Transform>(body); }
  void SetCombatTargetController(Combat::CombatTargetController* controller) {
    _combatTargetController = Engine::ComponentHandle<Combat::CombatTargetController>(controller);
  }
  void SetEpsilonDotProduct(float cosine) { _epsilonDotProduct = cosine; }

 private:
  void RotateCharacter(Units::Unit& unit);
  void ProcessCombat(Units::Unit& unit);
  Combat::ICombatTarget* CurrentTarget(const Units::Unit& unit) const;
  Combat::Device* CurrentDevice(const Units::Unit& unit) const;
  void HandleAttributeAdding(const std::shared_ptr<Fundamentals::ITag>& tag,
                             const std::shared_ptr<Fundamentals::IAttribute>& attribute);
  void HandleAttributeRemoving(const std::shared_ptr<Fundamentals::ITag>& tag,
                               const std::shared_ptr<Fundamentals::IAttribute>& attribute);
  Engine::Task<> ApplyUnitDataNextFrame();

  Engine::ComponentHandle<Units::Unit> _unit;
  Engine::ComponentHandle<Engine::Transform> _transform;
  Engine::ComponentHandle<Combat::CombatTargetController> _combatTargetController;
  float _epsilonDotProduct = 0.0f;

  Units::UnitsManager* _unitsManager = nullptr;  // read only one frame after waking
  // Shared: the root scope may end before the level scene does (at quit).
  std::shared_ptr<Events::EventsManager> _eventsManager;
  std::shared_ptr<GameplayManager> _gameplayManager;

  float _rotationDelayTimer = 0.0f;
  bool _rotationDelayed = false;
  bool _isDead = false;
  bool _isTurnedTowardsTarget = false;
  bool _isRunWon = false;
  Units::Unit* _listenedUnit = nullptr;
  Engine::SubscriptionToken _addedToken;
  Engine::SubscriptionToken _removedToken;
  Engine::SubscriptionToken _wonToken;
};

}  // namespace Implementations::Gameplay
