#pragma once

#include <glm/vec3.hpp>

#include "Combat/Specifics/Projectile.h"
#include "Engine/Scene/ComponentHandle.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Tweens/Ease.h"

namespace Implementations::Turrets::Shooting {

/// Kicks the gun's local z to `offset` and back over `durationSeconds` (half each way).
void Recoil(const Engine::ComponentHandle<Engine::Transform>& gun, float offset, float durationSeconds);
/// Pulses the gun's local scale to `scale` and back, `durationSeconds` each way.
void Pulse(const Engine::ComponentHandle<Engine::Transform>& gun, glm::vec3 scale, float durationSeconds,
           Engine::Ease ease);
/// Gives the projectile `target` as its `VariablesTag` combat target (none clears it).
void AimProjectile(Combat::Projectile& projectile, const Engine::ComponentHandle<Engine::Component>& target);

}  // namespace Implementations::Turrets::Shooting
