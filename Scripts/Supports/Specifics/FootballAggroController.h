#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Core/Registered.h"
#include "Engine/Physics/CollisionMatrix.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/ComponentHandle.h"
#include "Engine/Scene/Transform.h"
#include "Extensions/Basics/StopWatch.h"

namespace Implementations::Combat {
class AggroCooldownAttribute;
class AggroDurationAttribute;
class AggroRadiusAttribute;
class CombatTargetAttribute;
class ICombatTarget;
class MaxAggroAmountAttribute;
}  // namespace Implementations::Combat

namespace Implementations::Fundamentals {
class IAttributable;
}

namespace Implementations::Supports {

class FootballGirlCombatController;

/// One taunt slot of the football girl: the enemy it watches (none when empty) and
/// the seconds it still rests after losing one; it takes an enemy only when rested.
struct AggroSlot {
  Engine::ComponentHandle<Engine::Component> Target;
  float CooldownRemaining = 0.0f;  ///< seconds

  /// True while an enemy was given to the slot, also one destroyed since.
  bool Holds() const { return !(Target == Engine::ComponentHandle<Engine::Component>()); }
  /// No enemy and no rest left.
  bool IsFree() const { return !Holds() && CooldownRemaining <= 0.0f; }
};

/// The football girl's taunts. Her combat target is taunted with no time limit the
/// moment it becomes her target; every `_scanRate` seconds a scan taunts further
/// enemies around her for `AggroDurationAttribute` seconds, one per free slot
/// (`MaxAggroAmountAttribute` slots), and when she has no target it makes the first
/// candidate inside her patrol area's far edge her target. A slot that loses its
/// enemy rests `AggroCooldownAttribute` seconds. Works every frame while enabled,
/// also outside a run.
///
/// Content: "_attributable" (her container), "_ownTarget" (her combat target
/// component), "_transform" (scan centre), "_combatController" (her combat
/// controller, for the patrol area), "_detectionMask" (layer bits), "_scanRate" (seconds).
class FootballAggroController : public Engine::Registered<FootballAggroController, Engine::Component> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Supports.FootballAggroController, Game";

  FootballAggroController() = default;

  /// Caches her target slot and the aggro characteristics and listens to the target.
  void OnEnable() override;
  /// Stops listening; the slots stay as they are.
  void OnDisable() override;
  /// Slots, the timed scan, cooldowns.
  void Update() override;

  /// Taunts her new combat target with no time limit and gives it a slot.
  void OnTargetChangedHandler(const Engine::ComponentHandle<Engine::Component>& target);
  /// Frees the slots whose enemy is no longer taunted by her, starting their rest.
  void ValidateTargets();
  /// Taunts up to `amount` candidates (after picking her target when she has none).
  void FindTargets(int amount);

  const std::vector<AggroSlot>& Slots() const { return _aggroSlots; }

  void SetAttributable(Engine::Component* container) {
    _attributable = Engine::ComponentHandle<Engine::Component>(container);
  }
  void SetOwnTarget(Engine::Component* target) { _ownTarget = Engine::ComponentHandle<Engine::Component>(target); }
  void SetOrigin(Engine::Transform* origin) { _transform = Engine::ComponentHandle<Engine::Transform>(origin); }
  void SetCombatController(FootballGirlCombatController* controller);
  void SetDetectionMask(Engine::LayerMask mask) { _detectionMask = mask; }
  /// Seconds between scans.
  void SetScanRate(float seconds) { _scanRate = seconds; }

  void Serialize(Engine::JsonArchive& archive) override;

 private:
  Fundamentals::IAttributable* Attributable() const;
  Engine::Transform& Origin() const;
  /// The slot holding `target`, or null.
  AggroSlot* SlotOf(const Engine::ComponentHandle<Engine::Component>& target);
  /// World z of her patrol area's far edge.
  float PatrolFarEdgeZ() const;

  Engine::ComponentHandle<Engine::Component> _attributable;
  Engine::ComponentHandle<Engine::Component> _ownTarget;
  Engine::ComponentHandle<Engine::Transform> _transform;
  Engine::ComponentHandle<Engine::Component> _combatController;
  Engine::LayerMask _detectionMask = 0;
  float _scanRate = 0.0f;
  Extensions::StopWatch _scanWatch{0.0f, true};
  std::shared_ptr<Combat::CombatTargetAttribute> _combatTargetAttribute;
  std::shared_ptr<Combat::AggroDurationAttribute> _aggroDurationAttribute;
  std::shared_ptr<Combat::AggroRadiusAttribute> _aggroRadiusAttribute;
  std::shared_ptr<Combat::MaxAggroAmountAttribute> _maxAggroAmountAttribute;
  std::shared_ptr<Combat::AggroCooldownAttribute> _aggroCooldownAttribute;
  std::vector<AggroSlot> _aggroSlots;
  Engine::SubscriptionToken _targetChangedToken{};
};

}  // namespace Implementations::Supports
