#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include <glm/vec3.hpp>

#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Scene/ComponentHandle.h"

namespace Implementations::Combat {
class SimpleDamageReceiver;
}

namespace Implementations::Combat::Detail {

/// Appends to `receivers` each simple damage receiver with a collider overlapping the sphere
/// (centre, radius) on `layers` whose position is less than `heightMetres` above or below the
/// centre, once each however many of its colliders are found; with `skipDead`, receivers whose
/// target is dead are left out. At most `results.size()` colliders are considered.
void FindReceivers(glm::vec3 centre, float radius, std::uint32_t layers, float heightMetres, bool skipDead,
                   std::span<Engine::ColliderHandle> results,
                   std::vector<Engine::ComponentHandle<SimpleDamageReceiver>>& receivers);
/// The position of the receiver's target (its `ParametersTag` transform), else of the receiver.
glm::vec3 TargetPosition(const SimpleDamageReceiver& receiver);

}  // namespace Implementations::Combat::Detail
