/*
 * Finds combat targets through physics overlaps and narrows them down with filters that can be
 * chained. An overlap fills the shared collider buffer and Candidates turns it into a list of raw
 * pointers before the next overlap overwrites it, so those two steps belong together. The filters
 * leave their input alone and return a new list or a single pick. GetTarget and GetTargetInZone
 * apply exclusion, priority and distance in that order, whereas GetVisibleTarget ranks first and
 * casts rays last.
 */
#include "Combat/Specifics/Targets/TargetProvider.h"

#include <algorithm>
#include <array>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "Engine/Physics/Collider.h"
#include "Engine/Physics/PhysicsSystem.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Fundamentals/Basics/IAttributable.h"
#include "Vocabulary/Attributes/DeathAttribute.h"
#include "Vocabulary/Tags/EquipmentsTags.h"
#include "Vocabulary/Tags/GameplayTags.h"

namespace Implementations::Combat {

namespace {

// Shared by every overlap: the frequent scans allocate no collider arrays.
std::array<Engine::ColliderHandle, TargetProvider::kColliderBufferSize>& ColliderBuffer() {
  static std::array<Engine::ColliderHandle, TargetProvider::kColliderBufferSize> buffer{};
  return buffer;
}

bool HoldsIgnored(const Fundamentals::IAttributable& container, IgnoredAttributes ignoredAttributes) {
  for (const auto& ignored : ignoredAttributes) {
    if (!ignored) continue;
    // The class to look for is known only at run time, from the entry itself, so the template
    // argument names just the common base.
    if (container.ContainAttribute<Equipments::CharacteristicsTag, Fundamentals::IAttribute>(nullptr, ignored.get()))
      return true;
  }
  return false;
}

// Reads the first `count` slots of the buffer, so it has to follow directly on the overlap that
// returned that count. An object with two matching colliders is listed twice; ExcludeCombatTargets
// removes such repeats.
TargetList Candidates(Engine::PhysicsSystem& physics, int count, const Engine::Transform& origin,
                      IgnoredAttributes ignoredAttributes) {
  TargetList result;
  const auto& buffer = ColliderBuffer();
  const Engine::GameObject& own = origin.GetGameObject();
  for (int i = 0; i < count; ++i) {
    const Engine::Collider* collider = physics.ColliderOf(buffer[i]).Get();
    if (collider == nullptr) continue;
    const Engine::GameObject& object = collider->GetGameObject();
    // Only the object that holds `origin` is dropped here. A caller whose target component sits on
    // another object has to name it as `combatTarget` to be left out.
    if (&object == &own) continue;
    auto* target = object.GetComponent<ICombatTarget>();
    if (target == nullptr || !TargetProvider::IsAlive(*target)) continue;
    if (!ignoredAttributes.empty()) {
      const Fundamentals::IAttributable* container = target->Attributable();
      // A target without a container has nothing to match and stays in.
      if (container && HoldsIgnored(*container, ignoredAttributes)) continue;
    }
    result.push_back(target);
  }
  return result;
}

// The square is enough for comparing and saves the root. The transform must not be null: IsAlive
// ensures this for fresh candidates, and GetClosestTarget checks it before calling.
float SquaredDistance(const ICombatTarget& target, glm::vec3 from) {
  const glm::vec3 offset = target.Transform()->Position() - from;
  return glm::dot(offset, offset);
}

}  // namespace

bool TargetProvider::IsAlive(const ICombatTarget& target) {
  const Engine::Transform* transform = target.Transform();
  if (transform == nullptr || !transform->GetGameObject().ActiveInHierarchy()) return false;
  const Fundamentals::IAttributable* container = target.Attributable();
  // A target without a container counts as alive, since it has no place to hold the death marker.
  return container == nullptr || !container->ContainAttribute<Gameplay::EffectsTag, DeathAttribute>();
}

TargetList TargetProvider::GetTargets(const Engine::Transform& origin, float detectionRadius,
                                      Engine::LayerMask detectionMask, IgnoredAttributes ignoredAttributes) {
  Engine::PhysicsSystem* physics = Engine::PhysicsSystem::Current();
  if (physics == nullptr) return {};
  const int count = physics->World().OverlapSphere(origin.Position(), detectionRadius, detectionMask,
                                                   Engine::TriggerMode::Default, ColliderBuffer());
  return Candidates(*physics, count, origin, ignoredAttributes);
}

TargetList TargetProvider::GetTargetsInZone(const Engine::Transform& origin, glm::vec3 zoneCenter, glm::vec3 zoneSize,
                                            Engine::LayerMask detectionMask) {
  Engine::PhysicsSystem* physics = Engine::PhysicsSystem::Current();
  if (physics == nullptr) return {};
  // The overlap takes half extents, so a zone of 4 by 2 by 6 metres goes in as 2, 1, 3. The
  // identity rotation keeps the box aligned with the world axes.
  const int count = physics->World().OverlapBox(zoneCenter, zoneSize * 0.5f, glm::quat(1, 0, 0, 0), detectionMask,
                                                Engine::TriggerMode::Default, ColliderBuffer());
  return Candidates(*physics, count, origin, {});
}

TargetList TargetProvider::ExcludeCombatTargets(const TargetList& targets,
                                                std::span<const ICombatTarget* const> combatTargets) {
  TargetList result;
  for (ICombatTarget* target : targets) {
    // With B excluded, the list A, B, A, C becomes A, C: this test drops B and the next one drops
    // the second A.
    if (std::find(combatTargets.begin(), combatTargets.end(), target) != combatTargets.end()) continue;
    if (std::find(result.begin(), result.end(), target) != result.end()) continue;
    result.push_back(target);
  }
  return result;
}

TargetList TargetProvider::GetVisibleTargets(const TargetList& targets, const Engine::Transform& origin,
                                             Engine::LayerMask obstaclesMask) {
  TargetList result;
  // A missing physics system does not end the method: nothing can then block the view, so every
  // member with a transform is kept.
  Engine::PhysicsSystem* physics = Engine::PhysicsSystem::Current();
  const glm::vec3 start = origin.Position();
  for (ICombatTarget* target : targets) {
    if (target == nullptr || target->Transform() == nullptr) continue;  // gone since it was listed
    const glm::vec3 offset = target->Transform()->Position() - start;
    // The length also limits the ray, which ends at the target's position, so an obstacle behind
    // the target does not hide it.
    const float distance = glm::length(offset);
    const glm::vec3 direction = distance > 0.00001f ? offset / distance : glm::vec3(0.0f);
    // A ray of no length or direction meets nothing, so a target at the origin is seen.
    if (physics && physics->World().RaycastAny(start, direction, distance, obstaclesMask, Engine::TriggerMode::Default))
      continue;
    result.push_back(target);
  }
  return result;
}

TargetList TargetProvider::GetPrioritedTargets(const TargetList& targets) {
  TargetList kept;
  for (ICombatTarget* target : targets) {
    if (target == nullptr) continue;
    // The front of `kept` holds the highest priority so far. Priorities 1, 3, 2, 3 first keep the
    // 1, restart the list at the first 3, skip the 2 and append the last 3.
    if (kept.empty() || target->Priority() == kept.front()->Priority()) {
      kept.push_back(target);
    } else if (target->Priority() > kept.front()->Priority()) {
      kept.assign(1, target);
    }
  }
  return kept;
}

ICombatTarget* TargetProvider::GetClosestTarget(const TargetList& targets, const Engine::Transform& origin) {
  ICombatTarget* best = nullptr;
  float bestDistance = 0.0f;
  const glm::vec3 from = origin.Position();
  for (ICombatTarget* target : targets) {
    if (target == nullptr || target->Transform() == nullptr) continue;  // gone since it was listed
    const float distance = SquaredDistance(*target, from);
    // The null test lets the first usable member in at any distance, so the initial 0 is never
    // compared. The strict comparison keeps the earlier member on a tie.
    if (best == nullptr || distance < bestDistance) {
      best = target;
      bestDistance = distance;
    }
  }
  return best;
}

ICombatTarget* TargetProvider::GetVisibleTarget(const Engine::Transform& origin, const ICombatTarget* combatTarget,
                                                float detectionRadius, Engine::LayerMask detectionMask,
                                                Engine::LayerMask obstaclesMask, bool ignorePriority,
                                                IgnoredAttributes ignoredAttributes) {
  // A null `combatTarget` is harmless: the candidates hold no null, so nothing is excluded.
  const ICombatTarget* self[] = {combatTarget};
  const TargetList targets =
      ExcludeCombatTargets(GetTargets(origin, detectionRadius, detectionMask, ignoredAttributes), self);
  // The same choice as sight test, priority filter and nearest in turn, with the sight
  // rays cast only until the answer is known: best first (priority, then distance,
  // then list order), the first one seen wins.
  struct Ranked {
    ICombatTarget* target;
    int priority;
    float squaredDistance;
  };
  std::vector<Ranked> ranked;
  ranked.reserve(targets.size());
  const glm::vec3 from = origin.Position();
  for (ICombatTarget* target : targets)
    ranked.push_back({target, ignorePriority ? 0 : target->Priority(), SquaredDistance(*target, from)});
  // Priorities 1, 2, 2 at squared distances 4, 100, 25 are tried in the order 25, 100, 4. The sort
  // must be stable so that full ties keep list order, as GetClosestTarget does. When priority is
  // ignored all hold 0 and distance alone decides.
  std::stable_sort(ranked.begin(), ranked.end(), [](const Ranked& a, const Ranked& b) {
    if (a.priority != b.priority) return a.priority > b.priority;
    return a.squaredDistance < b.squaredDistance;
  });
  // A hidden candidate does not end the search, so a visible one of lower priority can still win
  // when all those above it are blocked.
  for (const Ranked& candidate : ranked) {
    const TargetList one = {candidate.target};
    if (!GetVisibleTargets(one, origin, obstaclesMask).empty()) return candidate.target;
  }
  return nullptr;
}

ICombatTarget* TargetProvider::GetTarget(const Engine::Transform& origin, const ICombatTarget* combatTarget,
                                         float detectionRadius, Engine::LayerMask detectionMask,
                                         IgnoredAttributes ignoredAttributes) {
  const ICombatTarget* self[] = {combatTarget};
  const TargetList targets =
      ExcludeCombatTargets(GetTargets(origin, detectionRadius, detectionMask, ignoredAttributes), self);
  // Priority is settled before distance: a target of priority 2 at 10 metres beats one of priority
  // 1 at 3 metres, even if an obstacle hides it.
  return GetClosestTarget(GetPrioritedTargets(targets), origin);
}

ICombatTarget* TargetProvider::GetTargetInZone(const Engine::Transform& origin, const ICombatTarget* combatTarget,
                                               glm::vec3 zoneCenter, glm::vec3 zoneSize,
                                               Engine::LayerMask detectionMask) {
  const ICombatTarget* self[] = {combatTarget};
  const TargetList targets = ExcludeCombatTargets(GetTargetsInZone(origin, zoneCenter, zoneSize, detectionMask), self);
  // Distance is measured from `origin` and not from the zone's centre, so among equal priorities
  // the target nearest the caller wins, wherever it stands in the box.
  return GetClosestTarget(GetPrioritedTargets(targets), origin);
}

}  // namespace Implementations::Combat
