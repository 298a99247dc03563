#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "Combat/Specifics/Controllers/SimpleTargetController.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Registered.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/Task.h"

namespace Implementations::Fundamentals {
class AttributableContainer;
class IAttribute;
class ITag;
}  // namespace Implementations::Fundamentals

namespace Implementations::Combat {

/// The target controller of the player and of most units. Each frame it drops a
/// target that left its range (unless `_keepTargetOutRange`), died or was pooled,
/// and searches every `_scanRate` seconds for the nearest visible target
/// (`_ignorePriority`, the default) or for a better one by priority and edge distance.
/// After its target dies it waits the unit's `DelayBeforeFindTargetAttribute`
/// (`ParametersTag`) before it searches again; a new target ends the wait. With
/// `_reactToAttacker` an unengaged unit turns on whoever hit it. When enabled it
/// searches once after one physics step; when disabled it lets go of its target.
///
/// Content: the base's fields and "_reactToAttacker", "_keepTargetOutRange",
/// "_keepTargetUntilDie", "_ignoreAttributes" (attributes matched by exact class under
/// `CharacteristicsTag`), "_detectionRadius" (metres), "_ignorePriority" (default
/// true), "_isDebug" (logs target deaths).
class LastAttackAttribute;

class CombatTargetController : public Engine::Registered<CombatTargetController, SimpleTargetController> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Combat.CombatTargetController, Game";
  /// Switching scanning off keeps a target whose container holds this marker (or a
  /// class derived from it) under `EffectsTag`: a target the player tapped. Named, as
  /// the selection lives above this module.
  static constexpr std::string_view kTappedMarkerTypeName = "Implementations.Units.SelectedEffectAttribute, Game";

  CombatTargetController() = default;

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  void FindTarget() override;
  /// A target ends a pending wait after a death; switching targets raises the
  /// slot's events twice, first with none.
  void SetTarget(ICombatTarget* target) override;
  void ResetTarget() override;
  /// Off: clears a held target unless the player tapped it.
  void SetScan(bool scan) override;

  void SetReactToAttacker(bool react) { _reactToAttacker = react; }
  void SetKeepTargetOutRange(bool keep) { _keepTargetOutRange = keep; }
  void SetKeepTargetUntilDie(bool keep) { _keepTargetUntilDie = keep; }
  void SetIgnoreAttributes(std::vector<std::shared_ptr<Fundamentals::IAttribute>> attributes) {
    _ignoreAttributes = std::move(attributes);
  }
  /// Metres: the search radius and the keep radius.
  void SetDetectionRadius(float metres) { _detectionRadius = metres; }
  void SetIgnorePriority(bool ignore) { _ignorePriority = ignore; }
  /// True while the wait after a target's death runs.
  bool IsDelayBeforeFindActive() const { return _delayBeforeFindActive; }

  void Serialize(Engine::JsonArchive& archive) override;

 private:
  void ValidateTargetDistance();
  void FindPrioritizedTarget();
  float EdgeDistance(const ICombatTarget& target) const;
  ICombatTarget* SearchVisible(bool ignorePriority) const;
  void HandleTargetAttributeAdding(const std::shared_ptr<Fundamentals::ITag>& tag,
                                   const std::shared_ptr<Fundamentals::IAttribute>& attribute);
  Engine::Task<> WaitThenFind(float delaySeconds);
  Engine::Task<> FindAfterPhysicsStep();
  void HandleAttack(const std::shared_ptr<Fundamentals::AttributableContainer>& attack);
  void SubscribeToTarget();
  void UnsubscribeFromTarget();
  bool IsTapped(const ICombatTarget& target) const;

  bool _reactToAttacker = false;
  bool _keepTargetOutRange = false;
  bool _keepTargetUntilDie = false;
  std::vector<std::shared_ptr<Fundamentals::IAttribute>> _ignoreAttributes;
  float _detectionRadius = 0.0f;
  bool _ignorePriority = true;
  bool _isDebug = false;
  std::unique_ptr<Engine::CancellationSource> _delayCancellationTokenSource;
  bool _delayBeforeFindActive = false;

  Engine::ComponentHandle<Engine::Component> _watchedTarget;  // the target whose container we hear
  Engine::SubscriptionToken _targetToken;
  std::weak_ptr<LastAttackAttribute> _watchedAttack;  // the last-attack slot we hear
  Engine::SubscriptionToken _attackToken;
};

}  // namespace Implementations::Combat
