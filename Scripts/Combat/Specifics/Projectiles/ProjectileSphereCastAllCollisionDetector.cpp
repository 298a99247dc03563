/*
 * Carries out the step detector's cast as a sphere sweep of the bullet radius, passing the given
 * path on without lengthening it; the result is 0 when no physics is set.
 */
#include "Combat/Specifics/Projectiles/ProjectileSphereCastAllCollisionDetector.h"

#include "Engine/Physics/PhysicsSystem.h"

namespace Implementations::Combat {

int ProjectileSphereCastAllCollisionDetector::Cast(glm::vec3 start, glm::vec3 direction, float length,
                                                   std::span<Engine::CastHit> hits) {
  Engine::PhysicsSystem* physics = _physics;
  if (physics == nullptr) return 0;
  return physics->World().SphereCastAll(start, _bulletRadius, direction, length, _detectionMask, _triggerInteraction,
                                        hits);
}

}  // namespace Implementations::Combat
