#pragma once

#include "Combat/Specifics/Targets/TargetProvider.h"
#include "Engine/Scene/Component.h"

namespace Implementations::Supports::Detail {

/// The live targets in the sphere, in query order, that are not immune to aggro and
/// carry no aggro effect of any ally; with `footballScan` also none immune to the
/// football taunt.
Combat::TargetList FindAggroCandidates(const Engine::Transform& origin, float radiusMetres, Engine::LayerMask mask,
                                       bool footballScan);
/// True while the target is alive and active and still carries the burger's lure.
bool IsHeldByBurger(const Combat::ICombatTarget* target);
/// True while the target is alive and active and still carries the football taunt.
bool IsHeldByFootball(const Combat::ICombatTarget* target);
/// True when the target's container carries `ImmuneAggroAttribute` under `EffectsTag`.
bool IsImmuneToAggro(const Combat::ICombatTarget& target);
/// The component of a target, for handles.
Engine::Component* AsComponent(Combat::ICombatTarget* target);

}  // namespace Implementations::Supports::Detail
