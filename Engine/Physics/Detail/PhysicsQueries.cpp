/*
 * Answers rays, sweeps and overlaps by letting Bullet find the raw contacts and then applying the
 * engine's filtering, ordering and one-result-per-collider rules. Callback objects collect what
 * Bullet reports; the query methods sort it and copy as much as fits into the caller's span. Sweep
 * and Overlap share member scratch buffers that they clear before use, so two such queries on one
 * object must not overlap in time. Ray keeps its state in its callback.
 */
#include "Engine/Physics/Detail/PhysicsQueries.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>

#include <algorithm>
#include <cassert>
#include <cmath>

#include "Engine/Physics/Detail/BulletMath.h"

namespace Engine::Detail {
namespace {

// Shorter directions or distances make a cast of zero length, which reports nothing.
constexpr float kMinCastLength = 1e-6f;

// The slot and generation are read from the object's two user indices, so whoever adds an object
// to the world must have stored them there. The casts bring the signed values back to unsigned.
ColliderHandle HandleOf(const btCollisionObject* object) {
  return ColliderHandle{static_cast<std::uint32_t>(object->getUserIndex()),
                        static_cast<std::uint32_t>(object->getUserIndex2())};
}

// The proxy's group is read as the collider's layer bit and tested against the query's mask. An
// object without contact response counts as a trigger.
bool Accepts(const QueryFilter& filter, const btBroadphaseProxy* proxy) {
  if (!(static_cast<LayerMask>(proxy->m_collisionFilterGroup) & filter.mask)) return false;
  const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
  return filter.hitTriggers || object->hasContactResponse();
}

// Used in asserts alone, so a build without them would warn that it is unused.
[[maybe_unused]] bool Finite(glm::vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Normalises a cast's direction; false for a cast of zero length.
bool CastDirection(glm::vec3 direction, float maxDistance, glm::vec3& unit) {
  assert(Finite(direction) && std::isfinite(maxDistance) && "a cast must not be NaN or infinite");
  const float length = std::sqrt(direction.x * direction.x + direction.y * direction.y + direction.z * direction.z);
  // Also keeps the division below away from zero. A negative distance counts as a cast of zero
  // length.
  if (length <= kMinCastLength || maxDistance <= kMinCastLength) return false;
  unit = direction / length;
  return true;
}

// Keeps its own nearest fraction and leaves Bullet's at 1, so that Bullet never
// drops a result at an equal fraction: ties then go to the lower handle.
struct RayCallback : btCollisionWorld::RayResultCallback {
  QueryFilter filter;
  bool any = false;
  float fraction = 1.0f;
  ColliderHandle best;
  btVector3 normal{0, 0, 0};

  bool needsCollision(btBroadphaseProxy* proxy) const override { return Accepts(filter, proxy); }

  btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
    const ColliderHandle h = HandleOf(result.m_collisionObject);
    // The stored object is null until the first hit, which is therefore taken as it is. Later, a
    // farther result is dropped, and an equal one is too unless its handle is lower: at fraction
    // 0.5, slot 3 replaces slot 7 whichever comes first.
    if (m_collisionObject && (result.m_hitFraction > fraction || (result.m_hitFraction == fraction && !(h < best))))
      return m_closestHitFraction;
    m_collisionObject = result.m_collisionObject;
    fraction = result.m_hitFraction;
    best = h;
    // A normal given in the object's frame is rotated into world space.
    normal = normalInWorldSpace ? result.m_hitNormalLocal
                                : result.m_collisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
    // Any hit will do: a zero fraction ends the ray.
    if (any) m_closestHitFraction = 0.0f;
    return m_closestHitFraction;
  }
};

// Gathers one entry per collider in the order Bullet reports them; Sweep sorts them afterwards.
struct SweepCallback : btCollisionWorld::ConvexResultCallback {
  QueryFilter filter;
  float length = 0.0f;
  std::vector<CastHit>* hits = nullptr;

  bool needsCollision(btBroadphaseProxy* proxy) const override { return Accepts(filter, proxy); }

  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
    const ColliderHandle h = HandleOf(result.m_hitCollisionObject);
    const btVector3 n = normalInWorldSpace
                            ? result.m_hitNormalLocal
                            : result.m_hitCollisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
    // The fraction is of the whole cast: 0.25 of an 8 m sweep is a distance of 2 m.
    CastHit hit{h, ToGlm(result.m_hitPointLocal), ToGlm(n), result.m_hitFraction * length};
    // A mesh reports one result per triangle: keep each collider's nearest.
    auto same = std::find_if(hits->begin(), hits->end(), [&](const CastHit& x) { return x.collider == h; });
    if (same == hits->end())
      hits->push_back(hit);
    else if (hit.distance < same->distance)
      *same = hit;
    // Bullet's own fraction stays at 1 so that every collider along the cast is reported.
    return m_closestHitFraction;
  }
};

// Appends the collider on the other side of each touching contact point. One collider can appear
// several times, so callers sort out duplicates or only ask whether the list is empty.
struct ContactCallback : btCollisionWorld::ContactResultCallback {
  const btCollisionObject* self = nullptr;
  QueryFilter filter;
  bool useFilter = false;
  std::vector<ColliderHandle>* found = nullptr;

  // With useFilter the query's layer mask and trigger mode decide; without it Bullet's own group
  // and mask test does.
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return useFilter ? Accepts(filter, proxy) : btCollisionWorld::ContactResultCallback::needsCollision(proxy);
  }

  btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                           const btCollisionObjectWrapper* b, int, int) override {
    // Only touching or interpenetrating shapes overlap; near misses are reported too.
    if (point.getDistance() > 0.0f) return 0.0f;
    // The probe can be either side of the pair, so the other one is found by comparing with self.
    const btCollisionObject* other =
        a->getCollisionObject() == self ? b->getCollisionObject() : a->getCollisionObject();
    found->push_back(HandleOf(other));
    return 0.0f;
  }
};

// Collects the colliders whose boxes, grown by the cast shape's extent, the
// swept centre passes through: the candidates of a sweep.
struct SweepCandidates : btBroadphaseAabbCallback {
  QueryFilter filter;
  btVector3 from, to, grow;
  std::vector<btCollisionObject*>* found = nullptr;

  // Returning true tells the broadphase to go on, also after a rejected proxy.
  bool process(const btBroadphaseProxy* proxy) override {
    if (!Accepts(filter, proxy)) return true;
    if (!SegmentMeetsBox(proxy->m_aabbMin - grow, proxy->m_aabbMax + grow)) return true;
    found->push_back(static_cast<btCollisionObject*>(proxy->m_clientObject));
    return true;
  }

  // Clips the segment against the box one axis at a time and keeps the part, from 0 to 1, that
  // lies inside on the axes so far. Going from 0 to 10 on an axis where the box spans 4 to 6
  // leaves 0.4 to 0.6; if another axis leaves 0.7 to 0.9, enter passes leave and the box is
  // missed.
  bool SegmentMeetsBox(const btVector3& min, const btVector3& max) const {
    float enter = 0.0f, leave = 1.0f;
    for (int axis = 0; axis < 3; ++axis) {
      const float start = from[axis], delta = to[axis] - from[axis];
      // With almost no movement on this axis the division would blow up; the start alone decides
      // whether the segment lies between the two faces.
      if (std::abs(delta) < 1e-12f) {
        if (start < min[axis] || start > max[axis]) return false;
        continue;
      }
      float t0 = (min[axis] - start) / delta, t1 = (max[axis] - start) / delta;
      // Movement in the negative direction meets the max face first, so the two times are swapped.
      if (t0 > t1) std::swap(t0, t1);
      enter = std::max(enter, t0);
      leave = std::min(leave, t1);
      if (enter > leave) return false;
    }
    return true;
  }
};

// True when two convex shapes touch or interpenetrate.
bool ConvexTouch(const btConvexShape& a, const btTransform& ta, const btConvexShape& b, const btTransform& tb) {
  // Keeps the smallest distance the detector reports, negative when the shapes interpenetrate. It
  // starts at a huge value, so no report at all means no touch.
  struct Closest : btDiscreteCollisionDetectorInterface::Result {
    btScalar depth = BT_LARGE_FLOAT;
    void setShapeIdentifiersA(int, int) override {}
    void setShapeIdentifiersB(int, int) override {}
    void addContactPoint(const btVector3&, const btVector3&, btScalar d) override { depth = std::min(depth, d); }
  } closest;
  btVoronoiSimplexSolver simplex;
  btGjkEpaPenetrationDepthSolver penetration;
  btGjkPairDetector detector(&a, &b, &simplex, &penetration);
  btDiscreteCollisionDetectorInterface::ClosestPointInput input;
  input.m_transformA = ta;
  input.m_transformB = tb;
  detector.getClosestPoints(input, closest, nullptr);
  return closest.depth <= 0.0f;
}

// std::unique removes only neighbouring duplicates, so the sort has to come first. The result is
// also in handle order.
void SortUnique(std::vector<ColliderHandle>& handles) {
  std::sort(handles.begin(), handles.end());
  handles.erase(std::unique(handles.begin(), handles.end()), handles.end());
}

}  // namespace

bool PhysicsQueries::Ray(glm::vec3 origin, glm::vec3 direction, float maxDistance, QueryFilter filter, bool any,
                         CastHit* hit) {
  assert(Finite(origin) && "a ray origin must not be NaN or infinite");
  glm::vec3 unit;
  if (!CastDirection(direction, maxDistance, unit)) return false;
  const glm::vec3 end = origin + unit * maxDistance;
  RayCallback callback;
  callback.filter = filter;
  // With any set, the first accepted result ends the ray, so the reported hit need not be the
  // nearest.
  callback.any = any;
  _world.rayTest(ToBt(origin), ToBt(end), callback);
  if (!callback.hasHit()) return false;
  if (hit) {
    // The direction has unit length, so the fraction times maxDistance is in metres: 0.25 of a 20
    // m ray is 5 m. The caller's hit is left untouched on a miss.
    const float distance = callback.fraction * maxDistance;
    *hit = CastHit{callback.best, origin + unit * distance, ToGlm(callback.normal.normalized()), distance};
  }
  return true;
}

// Works in three steps: the broadphase collects candidates, each one is tested for overlap at the
// start and otherwise swept, and the hits are sorted and copied out. When there are more hits than
// room in the span, the farthest are dropped.
int PhysicsQueries::Sweep(const btConvexShape& shape, glm::vec3 origin, glm::quat orientation, glm::vec3 direction,
                          float maxDistance, QueryFilter filter, std::span<CastHit> hits) {
  assert(Finite(origin) && "a cast origin must not be NaN or infinite");
  glm::vec3 unit;
  if (hits.empty() || !CastDirection(direction, maxDistance, unit)) return 0;
  const btQuaternion rotation = ToBt(glm::normalize(orientation));
  const btTransform from(rotation, ToBt(origin));
  const btTransform to(rotation, ToBt(origin + unit * maxDistance));

  // One broadphase pass finds the candidates along the path.
  btVector3 startMin, startMax, endMin, endMax;
  shape.getAabb(from, startMin, startMax);
  shape.getAabb(to, endMin, endMax);
  SweepCandidates candidates;
  candidates.filter = filter;
  candidates.from = from.getOrigin();
  candidates.to = to.getOrigin();
  // Half the size of the shape's box. The rotation is the same at both ends, so this extent holds
  // along the whole path, and the moving box can be tested as a moving point against grown boxes.
  candidates.grow = (startMax - startMin) * 0.5f;
  candidates.found = &_candidates;
  _candidates.clear();
  btVector3 sweptMin = startMin, sweptMax = startMax;
  sweptMin.setMin(endMin);
  sweptMax.setMax(endMax);
  // This box encloses the whole path, so a diagonal cast also meets colliders far from the line;
  // SweepCandidates::process weeds those out.
  _world.getBroadphase()->aabbTest(sweptMin, sweptMax, candidates);

  _hits.clear();
  SweepCallback sweep;
  sweep.filter = filter;
  sweep.length = maxDistance;
  sweep.hits = &_hits;
  for (btCollisionObject* object : _candidates) {
    const btCollisionShape* other = object->getCollisionShape();
    // What the shape already overlaps where it starts is hit at distance 0.
    bool startsInside = false;
    btVector3 otherMin, otherMax;
    other->getAabb(object->getWorldTransform(), otherMin, otherMax);
    // A cheap box test that spares most candidates far from the start the exact one.
    if (TestAabbAgainstAabb2(startMin, startMax, otherMin, otherMax)) {
      if (other->isConvex()) {
        startsInside = ConvexTouch(shape, from, *static_cast<const btConvexShape*>(other), object->getWorldTransform());
      } else {
        // A shape that is not convex, such as a triangle mesh, cannot go to ConvexTouch, so a
        // temporary object with the cast shape is tested against it. No filter is set because the
        // candidates already passed it.
        btCollisionObject probe;
        probe.setCollisionShape(const_cast<btConvexShape*>(&shape));
        probe.setWorldTransform(from);
        _found.clear();
        ContactCallback contacts;
        contacts.self = &probe;
        contacts.found = &_found;
        _world.contactPairTest(&probe, object, contacts);
        startsInside = !_found.empty();
      }
    }
    if (startsInside) {
      // There is no surface hit to report here, so the point is the cast's origin and the normal
      // faces back along the cast. Skipping the sweep keeps it to one hit for this collider.
      _hits.push_back(CastHit{HandleOf(object), origin, -unit, 0.0f});
      continue;
    }
    btCollisionWorld::objectQuerySingle(&shape, from, to, object, other, object->getWorldTransform(), sweep, 0.0f);
  }
  // The handle breaks ties, so equal distances, such as several start overlaps at 0, come out in a
  // stable order.
  std::sort(_hits.begin(), _hits.end(), [](const CastHit& a, const CastHit& b) {
    return a.distance != b.distance ? a.distance < b.distance : a.collider < b.collider;
  });
  const std::size_t count = std::min(_hits.size(), hits.size());
  for (std::size_t i = 0; i < count; ++i) {
    hits[i] = _hits[i];
    hits[i].normal = glm::normalize(hits[i].normal);
  }
  return static_cast<int>(count);
}

// Finds every touching collider first and ranks them afterwards, so a span that is too small
// receives the nearest ones rather than the first ones found.
int PhysicsQueries::Overlap(const btCollisionShape& shape, glm::vec3 center, glm::quat orientation, QueryFilter filter,
                            std::span<ColliderHandle> colliders,
                            const std::function<glm::vec3(ColliderHandle)>& positionOf) {
  assert(Finite(center) && "an overlap centre must not be NaN or infinite");
  if (colliders.empty()) return 0;
  btCollisionObject probe;
  probe.setCollisionShape(const_cast<btCollisionShape*>(&shape));
  probe.setWorldTransform(btTransform(ToBt(glm::normalize(orientation)), ToBt(center)));
  _found.clear();
  ContactCallback contacts;
  contacts.self = &probe;
  contacts.filter = filter;
  contacts.useFilter = true;
  contacts.found = &_found;
  _world.contactTest(&probe, contacts);
  SortUnique(_found);

  _ranked.clear();
  // positionOf runs while _found is being walked, so it must not start another sweep or overlap on
  // this object.
  for (ColliderHandle h : _found) {
    const glm::vec3 d = positionOf(h) - center;
    // Squared distance gives the same order without a square root: an offset of (3, 0, 4) ranks as
    // 25. The pair's own comparison then falls back to the handle.
    _ranked.emplace_back(d.x * d.x + d.y * d.y + d.z * d.z, h);
  }
  std::sort(_ranked.begin(), _ranked.end());
  const std::size_t count = std::min(_ranked.size(), colliders.size());
  for (std::size_t i = 0; i < count; ++i) colliders[i] = _ranked[i].second;
  return static_cast<int>(count);
}

// Leaves useFilter off, so the given group and mask are checked against those of the other object
// in both directions, and triggers are not treated specially. The results go straight to the
// caller's vector, whose old content is dropped, and the shared buffers stay untouched.
void PhysicsQueries::ContactsOf(btCollisionObject& object, int group, int mask, std::vector<ColliderHandle>& found) {
  found.clear();
  ContactCallback contacts;
  contacts.self = &object;
  contacts.m_collisionFilterGroup = group;
  contacts.m_collisionFilterMask = mask;
  contacts.found = &found;
  _world.contactTest(&object, contacts);
  SortUnique(found);
}

}  // namespace Engine::Detail
