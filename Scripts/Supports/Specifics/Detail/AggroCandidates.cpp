/*
 * Filters combat targets for the taunting supports by reading the marker attributes in each
 * target's container. A scan takes the provider's targets and drops those with a disqualifying
 * marker, while the held checks tell a caller whether an earlier lure still works. Nothing is
 * stored here, so each answer reflects the attributes at the time of the call.
 */
#include "Supports/Specifics/Detail/AggroCandidates.h"

#include "Engine/Scene/Component.h"
#include "Fundamentals/Basics/IAttributable.h"
#include "Vocabulary/Attributes/AggroTargetEffectAttribute.h"
#include "Vocabulary/Attributes/CombatMarkers.h"
#include "Vocabulary/Tags/GameplayTags.h"

namespace Implementations::Supports::Detail {

using Gameplay::EffectsTag;

namespace {

template <class Effect>
bool IsHeldBy(const Combat::ICombatTarget* target) {
  // Null counts as not held, so callers can pass the result of a failed cast or a handle whose
  // enemy is gone.
  if (target == nullptr || !Combat::TargetProvider::IsAlive(*target)) return false;
  const Fundamentals::IAttributable* container = target->Attributable();
  return container != nullptr && container->ContainAttribute<EffectsTag, Effect>();
}

}  // namespace

Combat::TargetList FindAggroCandidates(const Engine::Transform& origin, float radiusMetres, Engine::LayerMask mask,
                                       bool footballScan) {
  Combat::TargetList candidates;
  for (Combat::ICombatTarget* target : Combat::TargetProvider::GetTargets(origin, radiusMetres, mask)) {
    const Fundamentals::IAttributable* container = target->Attributable();
    if (container == nullptr) continue;
    if (container->ContainAttribute<EffectsTag, Combat::ImmuneAggroAttribute>()) continue;
    if (container->ContainAttribute<EffectsTag, Combat::AggroTargetEffectAttribute>()) continue;
    if (footballScan && container->ContainAttribute<EffectsTag, Combat::ImmuneFootballAggroAttribute>()) continue;
    // Query order is kept, and callers that take from the front depend on it.
    candidates.push_back(target);
  }
  return candidates;
}

bool IsHeldByBurger(const Combat::ICombatTarget* target) {
  return IsHeldBy<Combat::BurgerAggroTargetEffectAttribute>(target);
}

bool IsHeldByFootball(const Combat::ICombatTarget* target) {
  return IsHeldBy<Combat::FootballAggroTargetEffectAttribute>(target);
}

bool IsImmuneToAggro(const Combat::ICombatTarget& target) {
  const Fundamentals::IAttributable* container = target.Attributable();
  // No container also answers false, so false alone does not prove that the target can take an
  // effect.
  return container != nullptr && container->ContainAttribute<EffectsTag, Combat::ImmuneAggroAttribute>();
}

// A cross-cast between unrelated bases: null for a null target or one that is not a component.
Engine::Component* AsComponent(Combat::ICombatTarget* target) { return dynamic_cast<Engine::Component*>(target); }

}  // namespace Implementations::Supports::Detail
