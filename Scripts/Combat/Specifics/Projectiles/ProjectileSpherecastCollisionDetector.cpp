/*
 * Sweeps a sphere of the bullet's radius between two points, for the closest hit or for as many as
 * the caller's span takes, and reports nothing while no physics system is set.
 */
#include "Combat/Specifics/Projectiles/ProjectileSpherecastCollisionDetector.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "Engine/Physics/PhysicsSystem.h"

namespace Implementations::Combat {

bool ProjectileSpherecastCollisionDetector::DetectCollision(glm::vec3 from, glm::vec3 to, Engine::CastHit& hit) {
  Engine::PhysicsSystem* physics = _physics;
  if (physics == nullptr) return false;
  // The cap shortens the sweep, not its direction: points 80 apart with a `_maxDistance` of 50
  // give a sweep of 50 from `from`.
  const float length = std::min(glm::length(to - from), _maxDistance);
  return physics->World().SphereCastClosest(from, _bulletRadius, Direction(from, to), length, _detectionMask,
                                            _triggerInteraction, hit);
}

int ProjectileSpherecastCollisionDetector::DetectCollisions(glm::vec3 from, glm::vec3 to,
                                                            std::span<Engine::CastHit> hits) {
  Engine::PhysicsSystem* physics = _physics;
  if (physics == nullptr) return 0;
  const float length = std::min(glm::length(to - from), _maxDistance);
  return physics->World().SphereCastAll(from, _bulletRadius, Direction(from, to), length, _detectionMask,
                                        _triggerInteraction, hits);
}

}  // namespace Implementations::Combat
