#pragma once

#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Fundamentals/Basics/IAttributable.h"

namespace Implementations::Combat::Detail {

/// Adds `ExplosionEffectAttribute` under the container's `EffectsTag`, centred on the position
/// of its live combat target, else of `explosionTransform`, else of `self` (so a configuration
/// without either still explodes somewhere sensible).
void RequestExplosion(Fundamentals::IAttributable& container, const Engine::Transform* explosionTransform,
                      const Engine::GameObject& self);

}  // namespace Implementations::Combat::Detail
