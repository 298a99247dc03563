#pragma once

// The query half of the physics world: rays, sweeps and overlaps against a
// Bullet collision world, with the engine's rules (layer mask, trigger mode,
// one hit per collider, start overlaps at distance 0, sorted results).

#include <btBulletCollisionCommon.h>

#include <functional>
#include <span>
#include <vector>

#include "Engine/Physics/PhysicsWorld.h"

namespace Engine::Detail {

/// Which colliders a query may report.
struct QueryFilter {
  LayerMask mask = kAllLayers;
  bool hitTriggers = true;
};

/// Runs queries on one collision world. Keeps scratch buffers so that queries
/// do not allocate once warmed up.
class PhysicsQueries {
 public:
  explicit PhysicsQueries(btCollisionWorld& world) : _world(world) {}

  /// A ray; `hit` null asks only whether anything is hit.
  bool Ray(glm::vec3 origin, glm::vec3 direction, float maxDistance, QueryFilter filter, bool any, CastHit* hit);
  /// A convex sweep into `hits` (nearest first, then by handle); returns the count written.
  int Sweep(const btConvexShape& shape, glm::vec3 origin, glm::quat orientation, glm::vec3 direction, float maxDistance,
            QueryFilter filter, std::span<CastHit> hits);
  /// The colliders a shape overlaps, ordered by the distance of `positionOf` from the centre, then by handle.
  int Overlap(const btCollisionShape& shape, glm::vec3 center, glm::quat orientation, QueryFilter filter,
              std::span<ColliderHandle> colliders, const std::function<glm::vec3(ColliderHandle)>& positionOf);
  /// Every collider touching `object` that passes the broadphase group and mask, sorted by handle, into `found`.
  void ContactsOf(btCollisionObject& object, int group, int mask, std::vector<ColliderHandle>& found);

 private:
  btCollisionWorld& _world;
  std::vector<btCollisionObject*> _candidates;
  std::vector<CastHit> _hits;
  std::vector<ColliderHandle> _found;
  std::vector<std::pair<float, ColliderHandle>> _ranked;
};

}  // namespace Engine::Detail
