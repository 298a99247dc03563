#pragma once

#include <glm/vec3.hpp>
#include <memory>
#include <span>
#include <vector>

#include "Engine/Physics/CollisionMatrix.h"
#include "Vocabulary/Interfaces/ICombatTarget.h"

namespace Implementations::Fundamentals {
class IAttribute;
}

namespace Implementations::Combat {

/// Targets as the queries hand them out: valid for the frame they were found in.
using TargetList = std::vector<ICombatTarget*>;
/// Attributes that rule a candidate out, matched by exact class under `CharacteristicsTag`.
using IgnoredAttributes = std::span<const std::shared_ptr<Fundamentals::IAttribute>>;

/// The target queries every controller and scanner uses: collect the live targets
/// around a point or in a box, drop the caller itself and the hidden ones, keep the
/// highest priority and pick the nearest. Candidates are the objects found by the
/// overlap that carry an `ICombatTarget` themselves, whose transform's object is
/// active and whose container has no `DeathAttribute` under `EffectsTag`.
///
/// The overlaps share one buffer of `kColliderBufferSize` slots, so a volume with
/// more colliders yields the nearest that many. Every query returns a new list.
/// Without a physics system every query finds nothing. Main thread only.
class TargetProvider {
 public:
  static constexpr int kColliderBufferSize = 100;

  /// Live candidates in a sphere of `detectionRadius` metres around `origin`, in
  /// overlap order (nearest collider first), once per collider found; none of them
  /// is `origin`'s own object or holds one of `ignoredAttributes`.
  static TargetList GetTargets(const Engine::Transform& origin, float detectionRadius, Engine::LayerMask detectionMask,
                               IgnoredAttributes ignoredAttributes = {});
  /// Live candidates in the world-aligned box of full size `zoneSize` (metres) centred on `zoneCenter`.
  static TargetList GetTargetsInZone(const Engine::Transform& origin, glm::vec3 zoneCenter, glm::vec3 zoneSize,
                                     Engine::LayerMask detectionMask);
  /// The distinct members of `targets` that are not in `combatTargets`, in order of first occurrence.
  static TargetList ExcludeCombatTargets(const TargetList& targets,
                                         std::span<const ICombatTarget* const> combatTargets);
  /// The members to which a ray from `origin` meets nothing on `obstaclesMask`, in order;
  /// members without a transform (gone since they were listed) are left out here and below.
  static TargetList GetVisibleTargets(const TargetList& targets, const Engine::Transform& origin,
                                      Engine::LayerMask obstaclesMask);
  /// The members that share the highest priority, in order.
  static TargetList GetPrioritedTargets(const TargetList& targets);
  /// The member nearest to `origin` (the earlier one on a tie), or null for an empty list.
  static ICombatTarget* GetClosestTarget(const TargetList& targets, const Engine::Transform& origin);

  /// The nearest visible candidate other than `combatTarget` (the caller's own, may be
  /// null); among the highest priority only unless `ignorePriority`. Null when none.
  static ICombatTarget* GetVisibleTarget(const Engine::Transform& origin, const ICombatTarget* combatTarget,
                                         float detectionRadius, Engine::LayerMask detectionMask,
                                         Engine::LayerMask obstaclesMask, bool ignorePriority,
                                         IgnoredAttributes ignoredAttributes = {});
  /// The nearest candidate of the highest priority other than `combatTarget`, seen or not.
  static ICombatTarget* GetTarget(const Engine::Transform& origin, const ICombatTarget* combatTarget,
                                  float detectionRadius, Engine::LayerMask detectionMask,
                                  IgnoredAttributes ignoredAttributes = {});
  /// The same in a world-aligned box.
  static ICombatTarget* GetTargetInZone(const Engine::Transform& origin, const ICombatTarget* combatTarget,
                                        glm::vec3 zoneCenter, glm::vec3 zoneSize, Engine::LayerMask detectionMask);

  /// True when the target exists, its transform's object is active in the hierarchy
  /// and its container holds no `DeathAttribute` under `EffectsTag`.
  static bool IsAlive(const ICombatTarget& target);
};

}  // namespace Implementations::Combat
