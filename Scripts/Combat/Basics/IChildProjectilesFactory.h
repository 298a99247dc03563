#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <string>

#include "Engine/Scene/ComponentHandle.h"
#include "Engine/Tasks/Task.h"

namespace Implementations::Fundamentals {
class IAttributable;
}  // namespace Implementations::Fundamentals

namespace Implementations::Combat {

class Projectile;

/// What spawns follow-up projectiles needs of the projectiles factory: a child
/// projectile by id that takes over its parent's attributes (all but its effects);
/// none at once for an id the factory does not know.
class IChildProjectilesFactory {
 public:
  virtual ~IChildProjectilesFactory() = default;

  virtual Engine::Task<Engine::ComponentHandle<Projectile>> SpawnChildProjectile(
      const std::string& projectileId, const Fundamentals::IAttributable& parentProjectile, glm::vec3 startPosition,
      glm::vec3 targetPosition, glm::quat startRotation) = 0;
};

}  // namespace Implementations::Combat
