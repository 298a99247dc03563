/*
 * Answers the base detector's two queries with sphere casts, one for the closest hit and one that
 * fills a span of hits. Both build the same lengthened sweep first and find nothing when no
 * physics is set.
 */
#include "Combat/Specifics/Projectiles/ProjectileRaycastCollisionDetector.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "Engine/Physics/PhysicsSystem.h"

namespace Implementations::Combat {

namespace {

struct Sweep {
  glm::vec3 start;
  glm::vec3 direction;
  float length;
};

// For a path from z = 0 to z = 4 and a radius of 0.5, the sweep runs from -0.5 to 4.5 with length
// 5. A zero direction leaves both ends where they are.
Sweep Lengthened(glm::vec3 from, glm::vec3 to, glm::vec3 direction, float radius) {
  const glm::vec3 start = from - direction * radius;
  const glm::vec3 end = to + direction * radius;
  return {start, direction, std::max(glm::length(end - start), 0.0f)};
}

}  // namespace

bool ProjectileRaycastCollisionDetector::DetectCollision(glm::vec3 from, glm::vec3 to, Engine::CastHit& hit) {
  Engine::PhysicsSystem* physics = _physics;
  if (physics == nullptr) return false;
  const Sweep sweep = Lengthened(from, to, Direction(from, to), _bulletRadius);
  return physics->World().SphereCastClosest(sweep.start, _bulletRadius, sweep.direction, sweep.length, _detectionMask,
                                            _triggerInteraction, hit);
}

int ProjectileRaycastCollisionDetector::DetectCollisions(glm::vec3 from, glm::vec3 to,
                                                         std::span<Engine::CastHit> hits) {
  Engine::PhysicsSystem* physics = _physics;
  if (physics == nullptr) return 0;
  const Sweep sweep = Lengthened(from, to, Direction(from, to), _bulletRadius);
  const int count = physics->World().SphereCastAll(sweep.start, _bulletRadius, sweep.direction, sweep.length,
                                                   _detectionMask, _triggerInteraction, hits);
  // The caller reuses its hit cache, so the slots past `count` are blanked to keep results of an
  // earlier cast from lingering there.
  std::fill(hits.begin() + count, hits.end(), Engine::CastHit{});
  return count;
}

}  // namespace Implementations::Combat
