#pragma once

#include <string_view>

#include "Combat/Specifics/Projectiles/ProjectileCollisionDetector.h"

#include "Engine/Core/Registered.h"

namespace Implementations::Combat {

/// A buffered detector sweeping a sphere of the bullet radius. The sweep runs from the oldest kept position less one radius to the new position plus one radius, at full length.
class ProjectileRaycastCollisionDetector
    : public Engine::Registered<ProjectileRaycastCollisionDetector, ProjectileCollisionDetector> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Combat.ProjectileRaycastCollisionDetector, Game";

 protected:
  bool DetectCollision(glm::vec3 from, glm::vec3 to, Engine::CastHit& hit) override;
  int DetectCollisions(glm::vec3 from, glm::vec3 to, std::span<Engine::CastHit> hits) override;
};

}  // namespace Implementations::Combat
