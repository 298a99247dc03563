/*
 * Runs a Bullet dynamics world behind handles to colliders, rigid bodies and joints kept in slot
 * pools. A collider owns its Bullet object, which is a plain static object until a rigid body is
 * attached and again after that body is destroyed. Changes that Bullet caches, such as layer,
 * shape or body mode, are applied by taking the object out of the world and adding it again.
 * Triggers are found by a scan after each step, compared with the previous pairs, and turned into
 * events that wait in `pending` until they are published.
 */
#include "Engine/Physics/PhysicsWorld.h"

#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cassert>
#include <cmath>
#include <string>
#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/Core/SlotPool.h"
#include "Engine/Physics/Detail/BulletMath.h"
#include "Engine/Physics/Detail/PhysicsQueries.h"

namespace Engine {

using Detail::ToBt;
using Detail::ToGlm;

namespace {

constexpr float kDegreesPerRadian = 57.29577951f;

// Member order matters here: members are destroyed in reverse, so the Bullet object goes before
// the shape it points to, the shape before its index array, and the array before `shapeDef`, which
// shares the mesh data the array points into.
struct ColliderRecord {
  ShapeDef shapeDef;
  glm::vec3 scale{1.0f};
  glm::vec3 offset{0.0f};  // the shape's centre in the collider's frame, scaled
  std::unique_ptr<btTriangleIndexVertexArray> meshInterface;
  std::unique_ptr<btCollisionShape> shape;
  std::unique_ptr<btCollisionObject> object;  // a btRigidBody while the collider has a body
  int layer = 0;
  bool isTrigger = false;
  bool enabled = true;
  bool inWorld = false;
  std::uint64_t userData = 0;
  RigidBodyHandle body;
};

// Holds settings only. The `btRigidBody` itself lives in the `object` of the collider record, so a
// body cannot exist without its collider.
struct BodyRecord {
  ColliderHandle collider;
  float mass = 1.0f;
  bool kinematic = false;
  bool useGravity = true;
};

// `b` is empty when the joint holds body `a` to the world.
struct JointRecord {
  std::unique_ptr<btTypedConstraint> constraint;
  RigidBodyHandle a;
  RigidBodyHandle b;
};

struct TriggerPair {
  ColliderHandle trigger;
  ColliderHandle other;
  friend bool operator==(const TriggerPair&, const TriggerPair&) = default;
  friend bool operator<(const TriggerPair& x, const TriggerPair& y) {
    // Sorting by trigger and then by the other collider gives the one order that `ScanTriggers`
    // and the sorted insert in `EnterTriggerNow` both depend on.
    return x.trigger != y.trigger ? x.trigger < y.trigger : x.other < y.other;
  }
};

// Contacts are only worth computing when a simulated body takes part, and
// triggers are scanned separately after the step, so the broadphase keeps no
// pair without a dynamic body or with a trigger.
struct DynamicsPairFilter : btOverlapFilterCallback {
  bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
    // Setting this callback replaces Bullet's own group and mask test, so it is repeated here.
    // Both sides must accept each other for a pair to be kept.
    if (!(p0->m_collisionFilterGroup & p1->m_collisionFilterMask)) return false;
    if (!(p1->m_collisionFilterGroup & p0->m_collisionFilterMask)) return false;
    const auto* a = static_cast<const btCollisionObject*>(p0->m_clientObject);
    const auto* b = static_cast<const btCollisionObject*>(p1->m_clientObject);
    // Triggers carry the no-contact-response flag, which is how they are recognised here.
    if (!a->hasContactResponse() || !b->hasContactResponse()) return false;
    return !(a->isStaticOrKinematicObject() && b->isStaticOrKinematicObject());
  }
};

std::string ShapeProblem(const ShapeDef& s, glm::vec3 scale) {
  // Written as a negated "greater than" so that NaN is refused along with zero. Negative
  // components pass, since only their size counts.
  if (!(std::abs(scale.x) > 0.0f && std::abs(scale.y) > 0.0f && std::abs(scale.z) > 0.0f))
    return "scale components must be non-zero";
  switch (s.type) {
    case ShapeType::Sphere:
      return s.radius > 0.0f ? "" : "a sphere needs a radius above 0";
    case ShapeType::Box:
      return s.halfExtents.x > 0.0f && s.halfExtents.y > 0.0f && s.halfExtents.z > 0.0f
                 ? ""
                 : "a box needs half extents above 0";
    case ShapeType::Capsule:
      return s.radius > 0.0f && s.height > 0.0f ? "" : "a capsule needs a radius and a height above 0";
    case ShapeType::TriangleMesh: {
      if (!s.mesh || s.mesh->TriangleCount() == 0) return "a triangle mesh needs at least one triangle";
      // With at least one triangle present, passing this test also shows that there are vertices,
      // which `MakeShape` needs when it takes the address of the first one.
      for (std::uint32_t index : s.mesh->indices)
        if (index >= s.mesh->vertices.size()) return "a triangle mesh index points past its vertices";
      return "";
    }
  }
  return "unknown shape type";
}

// Builds the Bullet shape for a definition at a scale; a mesh reuses (or makes) its index array.
std::unique_ptr<btCollisionShape> MakeShape(const ShapeDef& s, glm::vec3 scale,
                                            std::unique_ptr<btTriangleIndexVertexArray>& meshInterface) {
  // Shapes use the size of the scale only, so a negative scale does not mirror them.
  const glm::vec3 a = glm::abs(scale);
  switch (s.type) {
    case ShapeType::Sphere:
      // A Bullet sphere cannot be stretched, so the largest axis wins: radius 0.5 at scale (1, 3,
      // 2) gives 1.5.
      return std::make_unique<btSphereShape>(s.radius * std::max({a.x, a.y, a.z}));
    case ShapeType::Box:
      return std::make_unique<btBoxShape>(ToBt(s.halfExtents * a));
    case ShapeType::Capsule: {
      const float radius = s.radius * std::max(a.x, a.z);
      const float height = s.height * a.y;
      // Bullet's capsule height runs between the centres of the two caps, while `height` is the
      // full length. Radius 0.5 and height 2 give 2 - 1 = 1. At scale (3, 1, 1) the radius is 1.5
      // and 2 - 3 is negative, so it is clamped to 0 and the capsule becomes a sphere.
      return std::make_unique<btCapsuleShape>(radius, std::max(0.0f, height - 2.0f * radius));
    }
    case ShapeType::TriangleMesh: {
      if (!meshInterface) {
        const TriangleMesh& mesh = *s.mesh;
        // Bullet only reads through these pointers.
        meshInterface = std::make_unique<btTriangleIndexVertexArray>(
            static_cast<int>(mesh.TriangleCount()),
            reinterpret_cast<int*>(const_cast<std::uint32_t*>(mesh.indices.data())),
            static_cast<int>(3 * sizeof(std::uint32_t)), static_cast<int>(mesh.vertices.size()),
            const_cast<btScalar*>(&mesh.vertices[0].x), static_cast<int>(sizeof(glm::vec3)));
      }
      auto shape = std::make_unique<btBvhTriangleMeshShape>(meshInterface.get(), true);
      if (a != glm::vec3(1.0f)) shape->setLocalScaling(ToBt(a));
      return shape;
    }
  }
  return nullptr;
}

}  // namespace

// `world` is declared after the four parts it is built from, and so is destroyed before them. The
// pools come later still and are destroyed first, while `world` is alive, which is why the
// destructor must empty it by hand.
struct PhysicsWorld::Impl {
  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
  DynamicsPairFilter pairFilter;

  CollisionMatrix matrix;
  bool queriesHitTriggers = true;

  SlotPool<ColliderTag, ColliderRecord> colliders{"collider"};
  SlotPool<RigidBodyTag, BodyRecord> bodies{"rigid body"};
  SlotPool<JointTag, JointRecord> joints{"joint"};

  // This is the state the next scan is compared with. It must stay sorted and without duplicates,
  // or the scan would report false enters and exits.
  std::vector<TriggerPair> triggerPairs;  // sorted; who is inside which trigger
  std::vector<TriggerEvent> pending;      // gathered since the last publication
  std::vector<TriggerEvent> published;

  Detail::PhysicsQueries queries;

  // Scratch for the trigger scans, kept to avoid allocating per step.
  std::vector<TriggerPair> scanPairs;
  std::vector<ColliderHandle> scanFound;

  Impl() : queries(world) {
    world.getPairCache()->setOverlapFilterCallback(&pairFilter);
    // Colliders move every frame (units follow navigation): look for new pairs once per step rather
    // than at every move, and grow a moved box ahead by half its size so it is re-sorted less often.
    broadphase.m_deferedcollide = true;
    broadphase.setVelocityPrediction(0.5f);
  }

  ~Impl() {
    // Bullet's world walks its objects and constraints on destruction: take them out first.
    for (std::uint32_t slot = 0; slot < joints.SlotCount(); ++slot)
      if (JointRecord* j = joints.Get(joints.HandleAt(slot))) world.removeConstraint(j->constraint.get());
    for (std::uint32_t slot = 0; slot < colliders.SlotCount(); ++slot)
      if (ColliderRecord* c = colliders.Get(colliders.HandleAt(slot)); c && c->inWorld) RemoveFromWorld(*c);
  }

  ColliderRecord& Collider(ColliderHandle h) {
    ColliderRecord* record = colliders.Get(h);
    assert(record && "the collider handle is invalid: check IsValid first");
    return *record;
  }
  BodyRecord& Body(RigidBodyHandle h) {
    BodyRecord* record = bodies.Get(h);
    assert(record && "the rigid body handle is invalid: check IsValid first");
    return *record;
  }
  // Holds because a body record exists only while its collider's object is a `btRigidBody`; for a
  // plain collision object `upcast` would give null.
  btRigidBody& BulletBody(const BodyRecord& body) { return *btRigidBody::upcast(Collider(body.collider).object.get()); }

  void AddToWorld(ColliderRecord& c) {
    // Each layer is one bit, so layer 3 becomes group 8, and the mask has the bits of the layers
    // it collides with. Bullet stores both when the object is added, so a later change needs
    // `Refresh`.
    const int group = static_cast<int>(1u << c.layer);
    const int mask = static_cast<int>(matrix.CollisionMask(c.layer));
    if (btRigidBody* rb = btRigidBody::upcast(c.object.get()))
      world.addRigidBody(rb, group, mask);
    else
      world.addCollisionObject(c.object.get(), group, mask);
    c.inWorld = true;
  }
  void RemoveFromWorld(ColliderRecord& c) {
    WakeBodiesAround(*c.object);
    if (btRigidBody* rb = btRigidBody::upcast(c.object.get()))
      world.removeRigidBody(rb);
    else
      world.removeCollisionObject(c.object.get());
    c.inWorld = false;
  }
  // Re-adding refreshes the broadphase proxy, so filters and cached pairs follow a change.
  void Refresh(ColliderRecord& c) {
    if (!c.inWorld) return;
    RemoveFromWorld(c);
    AddToWorld(c);
    WakeBodiesAround(*c.object);
  }

  // Sleeping bodies are not tested against anything: one resting on (or against) a collider that
  // leaves the world or changes layer would otherwise hang in mid-air.
  void WakeBodiesAround(btCollisionObject& object) {
    struct Waker : btBroadphaseAabbCallback {
      bool process(const btBroadphaseProxy* proxy) override {
        btRigidBody* body = btRigidBody::upcast(static_cast<btCollisionObject*>(proxy->m_clientObject));
        if (body && !body->isStaticOrKinematicObject()) body->activate(true);
        return true;
      }
    } waker;
    // A sleeping body that is itself changed or moved out must wake too, not only its neighbours.
    if (btRigidBody* self = btRigidBody::upcast(&object); self && !self->isStaticOrKinematicObject())
      self->activate(true);
    btVector3 min, max;
    object.getCollisionShape()->getAabb(object.getWorldTransform(), min, max);
    // Resting bodies may sit with a small gap between them, so the box is grown by 0.1 on each
    // side to reach them.
    const btVector3 contactMargin(0.1f, 0.1f, 0.1f);
    broadphase.aabbTest(min - contactMargin, max + contactMargin, waker);
  }

  // Bullet places an object by its shape's centre, which for a body is also the centre of mass,
  // while components use the object's origin. With offset (0, 1, 0) and no rotation, position (5,
  // 0, 0) becomes (5, 1, 0) in Bullet. `PoseOf` takes the same offset off again, so the two must
  // change together.
  btTransform ObjectTransform(const ColliderRecord& c, glm::vec3 position, glm::quat rotation) const {
    rotation = glm::normalize(rotation);
    return ToBt(position + rotation * c.offset, rotation);
  }
  Pose PoseOf(const ColliderRecord& c) const {
    const btTransform& t = c.object->getWorldTransform();
    Pose pose;
    pose.rotation = ToGlm(t.getRotation());
    pose.position = ToGlm(t.getOrigin()) - pose.rotation * c.offset;
    return pose;
  }

  // For colliders without a body. The flags are set as a whole, so whatever the object had before
  // is replaced.
  static void MarkStatic(btCollisionObject& object, bool isTrigger) {
    int flags = btCollisionObject::CF_STATIC_OBJECT;
    if (isTrigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    object.setCollisionFlags(flags);
  }

  // Brings the Bullet body in line with its record. It is run again after a change of mass,
  // gravity, kinematic state or scale, and as a side effect it wakes a dynamic body.
  void ApplyBodyMode(btRigidBody& rb, const BodyRecord& body, bool isTrigger) {
    int flags = isTrigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0;
    if (body.kinematic) {
      flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
      // Bullet treats zero mass as immovable, so forces and contacts cannot push a kinematic body.
      rb.setMassProps(0.0f, btVector3(0, 0, 0));
      // A kinematic body is moved from outside, so it must not fall asleep when it stands still
      // for a while.
      rb.setActivationState(DISABLE_DEACTIVATION);
    } else {
      btVector3 inertia(0, 0, 0);
      // Inertia depends on both shape and mass, so a new scale needs this as much as a new mass
      // does.
      rb.getCollisionShape()->calculateLocalInertia(body.mass, inertia);
      rb.setMassProps(body.mass, inertia);
      // The forced variant is needed: the ordinary setter does not leave the
      // `DISABLE_DEACTIVATION` state that a formerly kinematic body is in.
      rb.forceActivationState(ACTIVE_TAG);
      rb.setDeactivationTime(0.0f);
    }
    // Must follow `setMassProps`, which marks a body of zero mass as static. Overwriting the flags
    // here leaves a kinematic body kinematic only.
    rb.setCollisionFlags(flags);
    rb.updateInertiaTensor();
    int bodyFlags = rb.getFlags();
    // Without this flag Bullet would give the body the world's gravity again whenever it is added
    // to the world.
    bodyFlags = body.useGravity ? bodyFlags & ~BT_DISABLE_WORLD_GRAVITY : bodyFlags | BT_DISABLE_WORLD_GRAVITY;
    rb.setFlags(bodyFlags);
    // Bullet turns the acceleration into a force using the current mass, so this comes after the
    // mass is set.
    rb.setGravity(body.useGravity && !body.kinematic ? world.getGravity() : btVector3(0, 0, 0));
  }

  // --- Triggers

  void Emit(TriggerEventType type, TriggerPair pair) { pending.push_back({type, pair.trigger, pair.other}); }

  // What the trigger overlaps now, sorted, into `scanFound`.
  void Overlaps(ColliderHandle trigger) {
    // Takes the layer and matrix as they are now, so triggers follow a changed matrix at the next
    // scan.
    ColliderRecord& t = Collider(trigger);
    const int group = static_cast<int>(1u << t.layer);
    const int mask = static_cast<int>(matrix.CollisionMask(t.layer));
    queries.ContactsOf(*t.object, group, mask, scanFound);
  }

  // Reports exits for every pair the collider takes part in and forgets them.
  void LeaveTriggers(ColliderHandle collider) {
    // Covers both roles, the collider as the trigger and as the one inside another trigger.
    // Forgetting the pairs at once keeps the next scan from reporting the same exits again.
    auto gone = [&](const TriggerPair& p) { return p.trigger == collider || p.other == collider; };
    for (const TriggerPair& p : triggerPairs)
      if (gone(p)) Emit(TriggerEventType::Exit, p);
    std::erase_if(triggerPairs, gone);
  }

  // A trigger that starts to exist or is enabled reports what it already overlaps
  // (and other triggers report it), so a trigger that lives for less than a step is still seen.
  void EnterTriggerNow(ColliderHandle trigger) {
    // Expects no pair of this trigger in `triggerPairs`, which holds for a new collider and for
    // one that was disabled, since `LeaveTriggers` cleared them.
    Overlaps(trigger);
    scanPairs.clear();
    for (ColliderHandle other : scanFound) {
      scanPairs.push_back({trigger, other});
      // If trigger T finds a box B and another trigger U, the pairs are (T, B), (T, U) and (U, T),
      // giving three enter events.
      if (Collider(other).isTrigger) scanPairs.push_back({other, trigger});
    }
    std::sort(scanPairs.begin(), scanPairs.end());
    for (const TriggerPair& pair : scanPairs) {
      Emit(TriggerEventType::Enter, pair);
      // Inserted in sorted place, so the next scan finds the pair in both lists and does not
      // report the enter twice.
      triggerPairs.insert(std::lower_bound(triggerPairs.begin(), triggerPairs.end(), pair), pair);
    }
  }

  void ScanTriggers() {
    scanPairs.clear();
    for (std::uint32_t slot = 0; slot < colliders.SlotCount(); ++slot) {
      const ColliderHandle h = colliders.HandleAt(slot);
      const ColliderRecord* c = colliders.Get(h);
      // Disabled triggers are skipped; their pairs were already removed when they left the world.
      if (!c || !c->isTrigger || !c->inWorld) continue;
      Overlaps(h);
      for (ColliderHandle other : scanFound) scanPairs.push_back({h, other});
    }
    // Both lists are sorted: walk them together, reporting in pair order.
    std::size_t i = 0, j = 0;
    // With old pairs (T, A), (T, B) and new pairs (T, B), (T, C), in that order, this emits an
    // exit for A, nothing for B and an enter for C. When one list runs out, the rest of the other
    // is reported.
    while (i < triggerPairs.size() || j < scanPairs.size()) {
      if (j == scanPairs.size() || (i < triggerPairs.size() && triggerPairs[i] < scanPairs[j])) {
        Emit(TriggerEventType::Exit, triggerPairs[i++]);
      } else if (i == triggerPairs.size() || scanPairs[j] < triggerPairs[i]) {
        Emit(TriggerEventType::Enter, scanPairs[j++]);
      } else {
        ++i;
        ++j;
      }
    }
    // The new pairs become the state for the next scan; the old ones stay as scratch space until
    // they are cleared there.
    triggerPairs.swap(scanPairs);
  }

  void Publish() {
    // Replaces the last batch instead of adding to it: publishing with nothing pending leaves the
    // published list empty. Swapping keeps the memory of both vectors in use.
    published.swap(pending);
    pending.clear();
  }
};

PhysicsWorld::PhysicsWorld(const PhysicsWorldDef& def) : _impl(std::make_unique<Impl>()) {
  _impl->matrix = def.collisionMatrix;
  _impl->queriesHitTriggers = def.queriesHitTriggers;
  _impl->world.setGravity(ToBt(def.gravity));
}

// Defined here because `Impl` is complete only in this file, and destroying the `unique_ptr` needs
// the full type.
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::SetGravity(glm::vec3 gravity) { _impl->world.setGravity(ToBt(gravity)); }
glm::vec3 PhysicsWorld::Gravity() const { return ToGlm(_impl->world.getGravity()); }
void PhysicsWorld::SetQueriesHitTriggers(bool hit) { _impl->queriesHitTriggers = hit; }
bool PhysicsWorld::QueriesHitTriggers() const { return _impl->queriesHitTriggers; }

void PhysicsWorld::SetCollisionMatrix(const CollisionMatrix& matrix) {
  _impl->matrix = matrix;
  // Bullet holds the old masks in its broadphase proxies, so the colliders in the world are added
  // again to pick up the new matrix.
  for (std::uint32_t slot = 0; slot < _impl->colliders.SlotCount(); ++slot)
    if (ColliderRecord* c = _impl->colliders.Get(_impl->colliders.HandleAt(slot))) _impl->Refresh(*c);
}

const CollisionMatrix& PhysicsWorld::Matrix() const { return _impl->matrix; }

// --- Colliders

ColliderHandle PhysicsWorld::CreateCollider(const ColliderDef& def) {
  assert(def.layer >= 0 && def.layer < CollisionMatrix::kLayerCount && "layers are 0 to 31");
  // Checked before a slot is taken, so a refused definition leaves nothing behind and the caller
  // gets an empty handle.
  if (const std::string problem = ShapeProblem(def.shape, def.scale); !problem.empty()) {
    Log::Error("Physics: collider not created: {}", problem);
    return {};
  }
  const ColliderHandle handle = _impl->colliders.Create();
  ColliderRecord& c = _impl->Collider(handle);
  c.shapeDef = def.shape;
  c.scale = def.scale;
  // Unlike the shape's size, the centre keeps the sign of the scale: centre (1, 0, 0) at scale
  // (-2, 1, 1) gives an offset of -2 along x.
  c.offset = def.shape.center * def.scale;
  c.shape = MakeShape(def.shape, def.scale, c.meshInterface);
  c.layer = def.layer;
  c.isTrigger = def.isTrigger;
  c.enabled = def.enabled;
  c.userData = def.userData;
  c.object = std::make_unique<btCollisionObject>();
  c.object->setCollisionShape(c.shape.get());
  c.object->setWorldTransform(_impl->ObjectTransform(c, def.position, def.rotation));
  // Index and generation together store the handle on the Bullet object. Objects that replace this
  // one copy both numbers.
  c.object->setUserIndex(static_cast<int>(handle.Index()));
  c.object->setUserIndex2(static_cast<int>(handle.Generation()));
  Impl::MarkStatic(*c.object, c.isTrigger);
  if (c.enabled) {
    _impl->AddToWorld(c);
    // A new trigger reports its overlaps at once. An ordinary collider created inside a trigger is
    // noticed by the scan after the next step.
    if (c.isTrigger) _impl->EnterTriggerNow(handle);
  }
  return handle;
}

void PhysicsWorld::DestroyCollider(ColliderHandle collider) {
  ColliderRecord* c = _impl->colliders.Get(collider);
  assert(c && "destroying an invalid collider handle (destroyed twice?)");
  if (!c) return;
  // The body goes first, and takes its joints with it, because its record refers to this collider.
  // That swaps the Bullet object, so the removal below acts on the static replacement.
  if (c->body) DestroyRigidBody(c->body);
  c = &_impl->Collider(collider);
  // Exits are queued while the handle is still known; they reach listeners with the next
  // publication.
  _impl->LeaveTriggers(collider);
  if (c->inWorld) _impl->RemoveFromWorld(*c);
  _impl->colliders.Destroy(collider);
}

bool PhysicsWorld::IsValid(ColliderHandle collider) const { return _impl->colliders.Get(collider) != nullptr; }

void PhysicsWorld::SetColliderPose(ColliderHandle collider, glm::vec3 position, glm::quat rotation) {
  assert(!glm::any(glm::isnan(position)) && !glm::any(glm::isnan(rotation)) && "a pose must not be NaN");
  ColliderRecord& c = _impl->Collider(collider);
  const btTransform t = _impl->ObjectTransform(c, position, rotation);
  btRigidBody* rb = btRigidBody::upcast(c.object.get());
  c.object->setWorldTransform(t);
  // A dynamic body is teleported: the interpolation pose moves along, its velocity is kept and it
  // wakes up. A kinematic body keeps its old interpolation pose, from which Bullet works out its
  // velocity in the next step, so that it pushes what it meets.
  if (rb && !_impl->Body(c.body).kinematic) {
    rb->setInterpolationWorldTransform(t);
    rb->activate(true);
  }
  // Updates the broadphase box now, so that queries made before the next step find the collider in
  // its new place.
  if (c.inWorld) _impl->world.updateSingleAabb(c.object.get());
}

Pose PhysicsWorld::GetColliderPose(ColliderHandle collider) const { return _impl->PoseOf(_impl->Collider(collider)); }

void PhysicsWorld::SetColliderScale(ColliderHandle collider, glm::vec3 scale) {
  ColliderRecord& c = _impl->Collider(collider);
  // An unchanged scale returns here, which spares the costly rebuild when the same value is set
  // repeatedly.
  if (scale == c.scale) return;
  if (const std::string problem = ShapeProblem(c.shapeDef, scale); !problem.empty()) {
    Log::Error("Physics: collider scale not changed: {}", problem);
    return;
  }
  // Read before `c.offset` changes, as the pose is worked out from the old offset. With centre (0,
  // 1, 0) and position 0, going from scale 1 to 2 moves the Bullet origin from y 1 to y 2, and the
  // pose stays at 0.
  const Pose pose = _impl->PoseOf(c);
  auto shape = MakeShape(c.shapeDef, scale, c.meshInterface);
  // The object must point to the new shape before the assignment below frees the old one.
  c.object->setCollisionShape(shape.get());
  c.shape = std::move(shape);
  c.scale = scale;
  c.offset = c.shapeDef.center * scale;
  c.object->setWorldTransform(_impl->ObjectTransform(c, pose.position, pose.rotation));
  if (c.body) _impl->ApplyBodyMode(*btRigidBody::upcast(c.object.get()), _impl->Body(c.body), c.isTrigger);
  // Cached collision algorithms depend on the shape.
  _impl->Refresh(c);
}

void PhysicsWorld::SetColliderLayer(ColliderHandle collider, int layer) {
  assert(layer >= 0 && layer < CollisionMatrix::kLayerCount && "layers are 0 to 31");
  ColliderRecord& c = _impl->Collider(collider);
  if (c.layer == layer) return;
  c.layer = layer;
  _impl->Refresh(c);
}

int PhysicsWorld::ColliderLayer(ColliderHandle collider) const { return _impl->Collider(collider).layer; }

void PhysicsWorld::SetColliderEnabled(ColliderHandle collider, bool enabled) {
  ColliderRecord& c = _impl->Collider(collider);
  if (c.enabled == enabled) return;
  c.enabled = enabled;
  if (enabled) {
    _impl->AddToWorld(c);
    // Only a trigger reports at once; other colliders enabled inside a trigger wait for the next
    // scan.
    if (c.isTrigger) _impl->EnterTriggerNow(collider);
  } else {
    // Without this the exits would wait for the next step's scan instead of the next publication.
    _impl->LeaveTriggers(collider);
    _impl->RemoveFromWorld(c);
  }
}

bool PhysicsWorld::IsColliderEnabled(ColliderHandle collider) const { return _impl->Collider(collider).enabled; }
bool PhysicsWorld::IsTrigger(ColliderHandle collider) const { return _impl->Collider(collider).isTrigger; }

Bounds PhysicsWorld::GetColliderBounds(ColliderHandle collider) const {
  const ColliderRecord& c = _impl->Collider(collider);
  btVector3 min, max;
  // Computed from the shape at its present transform, so the answer also holds for a disabled
  // collider, which has no box in the broadphase.
  c.shape->getAabb(c.object->getWorldTransform(), min, max);
  return Bounds{ToGlm(min), ToGlm(max)};
}

std::uint64_t PhysicsWorld::ColliderUserData(ColliderHandle collider) const {
  return _impl->Collider(collider).userData;
}

RigidBodyHandle PhysicsWorld::ColliderBody(ColliderHandle collider) const { return _impl->Collider(collider).body; }

// --- Queries

namespace {
// An explicit mode in the call wins; `Default` falls back to the world's setting.
bool HitsTriggers(TriggerMode mode, bool worldDefault) {
  return mode == TriggerMode::Collide || (mode == TriggerMode::Default && worldDefault);
}
}  // namespace

bool PhysicsWorld::RaycastAny(glm::vec3 origin, glm::vec3 direction, float maxDistance, LayerMask mask,
                              TriggerMode triggers) {
  return _impl->queries.Ray(origin, direction, maxDistance, {mask, HitsTriggers(triggers, _impl->queriesHitTriggers)},
                            true, nullptr);
}

bool PhysicsWorld::RaycastClosest(glm::vec3 origin, glm::vec3 direction, float maxDistance, LayerMask mask,
                                  TriggerMode triggers, CastHit& hit) {
  return _impl->queries.Ray(origin, direction, maxDistance, {mask, HitsTriggers(triggers, _impl->queriesHitTriggers)},
                            false, &hit);
}

bool PhysicsWorld::SphereCastClosest(glm::vec3 origin, float radius, glm::vec3 direction, float maxDistance,
                                     LayerMask mask, TriggerMode triggers, CastHit& hit) {
  assert(radius > 0.0f && "a sphere cast needs a radius above 0");
  btSphereShape sphere(radius);
  // `hit` is passed as a span of one element, so this shares the sweep used by `SphereCastAll`.
  const int count = _impl->queries.Sweep(sphere, origin, glm::quat(1, 0, 0, 0), direction, maxDistance,
                                         {mask, HitsTriggers(triggers, _impl->queriesHitTriggers)}, {&hit, 1});
  return count > 0;
}

int PhysicsWorld::SphereCastAll(glm::vec3 origin, float radius, glm::vec3 direction, float maxDistance, LayerMask mask,
                                TriggerMode triggers, std::span<CastHit> hits) {
  assert(radius > 0.0f && "a sphere cast needs a radius above 0");
  btSphereShape sphere(radius);
  return _impl->queries.Sweep(sphere, origin, glm::quat(1, 0, 0, 0), direction, maxDistance,
                              {mask, HitsTriggers(triggers, _impl->queriesHitTriggers)}, hits);
}

int PhysicsWorld::BoxCastAll(glm::vec3 center, glm::vec3 halfExtents, glm::quat orientation, glm::vec3 direction,
                             float maxDistance, LayerMask mask, TriggerMode triggers, std::span<CastHit> hits) {
  assert(halfExtents.x > 0.0f && halfExtents.y > 0.0f && halfExtents.z > 0.0f && "a box needs half extents above 0");
  btBoxShape box(ToBt(halfExtents));
  return _impl->queries.Sweep(box, center, orientation, direction, maxDistance,
                              {mask, HitsTriggers(triggers, _impl->queriesHitTriggers)}, hits);
}

int PhysicsWorld::OverlapSphere(glm::vec3 center, float radius, LayerMask mask, TriggerMode triggers,
                                std::span<ColliderHandle> colliders) {
  // Overlaps answer 0 for an empty shape, where the casts assert. The negated test also catches
  // NaN.
  if (!(radius > 0.0f)) return 0;
  btSphereShape sphere(radius);
  // The callback gives the collider's own position, without the shape's centre offset that
  // Bullet's origin includes.
  return _impl->queries.Overlap(sphere, center, glm::quat(1, 0, 0, 0),
                                {mask, HitsTriggers(triggers, _impl->queriesHitTriggers)}, colliders,
                                [this](ColliderHandle h) { return _impl->PoseOf(_impl->Collider(h)).position; });
}

int PhysicsWorld::OverlapBox(glm::vec3 center, glm::vec3 halfExtents, glm::quat orientation, LayerMask mask,
                             TriggerMode triggers, std::span<ColliderHandle> colliders) {
  if (!(halfExtents.x > 0.0f && halfExtents.y > 0.0f && halfExtents.z > 0.0f)) return 0;
  btBoxShape box(ToBt(halfExtents));
  return _impl->queries.Overlap(box, center, orientation, {mask, HitsTriggers(triggers, _impl->queriesHitTriggers)},
                                colliders,
                                [this](ColliderHandle h) { return _impl->PoseOf(_impl->Collider(h)).position; });
}

// --- Rigid bodies

RigidBodyHandle PhysicsWorld::CreateRigidBody(const RigidBodyDef& def) {
  assert(def.massKilograms > 0.0f && "a rigid body needs a mass above 0");
  // The three checks below log and return an empty handle before anything is created, so a failure
  // leaves the collider as it was.
  ColliderRecord* c = _impl->colliders.Get(def.collider);
  if (!c) {
    Log::Error("Physics: rigid body not created: its collider handle is invalid");
    return {};
  }
  if (c->body) {
    Log::Error("Physics: rigid body not created: the collider already has one");
    return {};
  }
  // Bullet's BVH triangle mesh shape works only for objects that do not move dynamically.
  if (c->shapeDef.type == ShapeType::TriangleMesh) {
    Log::Error("Physics: rigid body not created: triangle-mesh colliders are static only");
    return {};
  }
  const RigidBodyHandle handle = _impl->bodies.Create();
  BodyRecord& body = _impl->Body(handle);
  body.collider = def.collider;
  body.mass = def.massKilograms;
  body.kinematic = def.isKinematic;
  body.useGravity = def.useGravity;

  // Mass and inertia start at zero here and are filled in by `ApplyBodyMode`, which keeps those
  // rules in one place.
  btRigidBody::btRigidBodyConstructionInfo info(0.0f, nullptr, c->shape.get());
  info.m_startWorldTransform = c->object->getWorldTransform();
  info.m_linearDamping = def.linearDamping;
  info.m_angularDamping = def.angularDamping;
  auto rb = std::make_unique<btRigidBody>(info);
  // Carries the collider's handle over to the new Bullet object, so the collider keeps its
  // identity when it gains a body.
  rb->setUserIndex(c->object->getUserIndex());
  rb->setUserIndex2(c->object->getUserIndex2());
  _impl->ApplyBodyMode(*rb, body, c->isTrigger);
  rb->setInterpolationWorldTransform(info.m_startWorldTransform);

  const bool wasInWorld = c->inWorld;
  // The static object must leave the world before the assignment below frees it, or Bullet would
  // be left with a dangling pointer.
  if (wasInWorld) _impl->RemoveFromWorld(*c);
  c->object = std::move(rb);
  c->body = handle;
  // The body of a disabled collider stays out of the world too, and enters it when the collider is
  // enabled.
  if (wasInWorld) _impl->AddToWorld(*c);
  return handle;
}

void PhysicsWorld::DestroyRigidBody(RigidBodyHandle body) {
  BodyRecord* b = _impl->bodies.Get(body);
  assert(b && "destroying an invalid rigid body handle (destroyed twice?)");
  if (!b) return;
  // Constraints refer to the `btRigidBody`, so the joints on either side must go before it is
  // freed. Walking by slot number allows joints to be destroyed during the loop.
  for (std::uint32_t slot = 0; slot < _impl->joints.SlotCount(); ++slot) {
    const JointHandle j = _impl->joints.HandleAt(slot);
    if (const JointRecord* record = _impl->joints.Get(j); record && (record->a == body || record->b == body))
      DestroyJoint(j);
  }
  ColliderRecord& c = _impl->Collider(_impl->Body(body).collider);
  const bool wasInWorld = c.inWorld;
  if (wasInWorld) _impl->RemoveFromWorld(c);
  // The collider outlives its body: a static object with the same shape, pose and handle takes
  // over. Trigger pairs name the collider's handle, so they stay and no exit is reported.
  auto object = std::make_unique<btCollisionObject>();
  object->setCollisionShape(c.shape.get());
  object->setWorldTransform(c.object->getWorldTransform());
  object->setUserIndex(c.object->getUserIndex());
  object->setUserIndex2(c.object->getUserIndex2());
  Impl::MarkStatic(*object, c.isTrigger);
  c.object = std::move(object);
  c.body = {};
  if (wasInWorld) _impl->AddToWorld(c);
  // The record goes last, since destroying the joints and finding the collider both look it up.
  _impl->bodies.Destroy(body);
}

bool PhysicsWorld::IsValid(RigidBodyHandle body) const { return _impl->bodies.Get(body) != nullptr; }
ColliderHandle PhysicsWorld::BodyCollider(RigidBodyHandle body) const { return _impl->Body(body).collider; }

void PhysicsWorld::SetKinematic(RigidBodyHandle body, bool kinematic) {
  BodyRecord& b = _impl->Body(body);
  if (b.kinematic == kinematic) return;
  b.kinematic = kinematic;
  ColliderRecord& c = _impl->Collider(b.collider);
  btRigidBody& rb = *btRigidBody::upcast(c.object.get());
  const bool wasInWorld = c.inWorld;
  // Bullet sorts bodies and pairs when they are added, and the pair filter asks whether a body is
  // kinematic, so the switch happens outside the world.
  if (wasInWorld) _impl->RemoveFromWorld(c);
  // The body starts its new mode at rest. Resetting the interpolation pose as well keeps an
  // earlier move from being read as velocity in the next step.
  rb.setLinearVelocity(btVector3(0, 0, 0));
  rb.setAngularVelocity(btVector3(0, 0, 0));
  rb.setInterpolationWorldTransform(rb.getWorldTransform());
  _impl->ApplyBodyMode(rb, b, c.isTrigger);
  if (wasInWorld) _impl->AddToWorld(c);
}

bool PhysicsWorld::IsKinematic(RigidBodyHandle body) const { return _impl->Body(body).kinematic; }

void PhysicsWorld::SetUseGravity(RigidBodyHandle body, bool useGravity) {
  BodyRecord& b = _impl->Body(body);
  b.useGravity = useGravity;
  // Applying the whole mode also wakes a dynamic body, so a sleeping one begins to fall when its
  // gravity is turned on.
  _impl->ApplyBodyMode(_impl->BulletBody(b), b, _impl->Collider(b.collider).isTrigger);
}

bool PhysicsWorld::UsesGravity(RigidBodyHandle body) const { return _impl->Body(body).useGravity; }

void PhysicsWorld::SetMass(RigidBodyHandle body, float massKilograms) {
  assert(massKilograms > 0.0f && "a rigid body needs a mass above 0");
  BodyRecord& b = _impl->Body(body);
  b.mass = massKilograms;
  _impl->ApplyBodyMode(_impl->BulletBody(b), b, _impl->Collider(b.collider).isTrigger);
}

float PhysicsWorld::Mass(RigidBodyHandle body) const { return _impl->Body(body).mass; }

void PhysicsWorld::ApplyImpulse(RigidBodyHandle body, glm::vec3 impulse) {
  BodyRecord& b = _impl->Body(body);
  if (b.kinematic) return;
  btRigidBody& rb = _impl->BulletBody(b);
  // Bullet does not move a sleeping body, so it is woken before the impulse is applied.
  rb.activate(true);
  rb.applyCentralImpulse(ToBt(impulse));
}

glm::vec3 PhysicsWorld::LinearVelocity(RigidBodyHandle body) const {
  return ToGlm(_impl->BulletBody(_impl->Body(body)).getLinearVelocity());
}

void PhysicsWorld::SetLinearVelocity(RigidBodyHandle body, glm::vec3 velocity) {
  btRigidBody& rb = _impl->BulletBody(_impl->Body(body));
  rb.activate(true);
  rb.setLinearVelocity(ToBt(velocity));
}

glm::vec3 PhysicsWorld::AngularVelocity(RigidBodyHandle body) const {
  // Bullet works in radians per second and callers in degrees: 1 becomes about 57.3 here, and 180
  // becomes about 3.14 in the setter.
  return ToGlm(_impl->BulletBody(_impl->Body(body)).getAngularVelocity()) * kDegreesPerRadian;
}

void PhysicsWorld::SetAngularVelocity(RigidBodyHandle body, glm::vec3 degreesPerSecond) {
  btRigidBody& rb = _impl->BulletBody(_impl->Body(body));
  rb.activate(true);
  rb.setAngularVelocity(ToBt(degreesPerSecond / kDegreesPerRadian));
}

// --- Joints

JointHandle PhysicsWorld::CreateJoint(const JointDef& def) {
  const BodyRecord* a = _impl->bodies.Get(def.bodyA);
  // An empty handle for body B means the world, while a set handle that no longer resolves is an
  // error; the check below tells the two apart.
  const BodyRecord* b = def.bodyB ? _impl->bodies.Get(def.bodyB) : nullptr;
  if (!a || (def.bodyB && !b) || def.bodyA == def.bodyB) {
    Log::Error("Physics: joint not created: it needs a valid body A and, if given, a different valid body B");
    return {};
  }
  btRigidBody& child = _impl->BulletBody(*a);
  // The joint's frame in world space. Seen from each body below, it is the same place now, so the
  // bodies' present poses count as zero offset and zero angle. For an unrotated body at (2, 0, 0)
  // and an anchor at (2, 1, 0), `inChild` lies at (0, 1, 0).
  const btTransform jointFrame = ToBt(def.anchor, glm::normalize(def.frame));
  const btTransform inChild = child.getCenterOfMassTransform().inverse() * jointFrame;
  // Bullet measures body B of a constraint relative to body A, so the parent goes first.
  std::unique_ptr<btGeneric6DofSpring2Constraint> constraint;
  if (b) {
    btRigidBody& parent = _impl->BulletBody(*b);
    const btTransform inParent = parent.getCenterOfMassTransform().inverse() * jointFrame;
    constraint = std::make_unique<btGeneric6DofSpring2Constraint>(parent, child, inParent, inChild);
    parent.activate(true);
  } else {
    // With one body, Bullet pins the other end where the frame is in the world now. The child is
    // body B in both cases, so the angle signs below hold for both.
    constraint = std::make_unique<btGeneric6DofSpring2Constraint>(child, inChild);
  }
  // Bullet's angles turn the other way round from the rotation of A in the joint's frame.
  for (int axis = 0; axis < 3; ++axis) {
    // Axes 0 to 2 are linear, and equal limits lock them, which holds the anchor points together.
    // Axes 3 to 5 are the angles.
    constraint->setLimit(axis, 0.0f, 0.0f);
    // Negating a range also swaps its ends: limits of -20 to 45 degrees become -45 to 20, or about
    // -0.785 to 0.349 radians.
    constraint->setLimit(3 + axis, -def.angularUpperDegrees[axis] / kDegreesPerRadian,
                         -def.angularLowerDegrees[axis] / kDegreesPerRadian);
  }
  child.activate(true);
  // Bullet's second argument disables collision between the linked bodies, hence the negation.
  _impl->world.addConstraint(constraint.get(), !def.enableCollision);

  const JointHandle handle = _impl->joints.Create();
  JointRecord& j = *_impl->joints.Get(handle);
  j.constraint = std::move(constraint);
  j.a = def.bodyA;
  j.b = def.bodyB;
  return handle;
}

void PhysicsWorld::DestroyJoint(JointHandle joint) {
  JointRecord* j = _impl->joints.Get(joint);
  assert(j && "destroying an invalid joint handle (destroyed twice?)");
  if (!j) return;
  _impl->world.removeConstraint(j->constraint.get());
  // Wakes what the joint was holding, so that a sleeping body falls once it is released. The empty
  // handle of a joint to the world is skipped.
  for (RigidBodyHandle body : {j->a, j->b})
    if (BodyRecord* b = _impl->bodies.Get(body)) _impl->BulletBody(*b).activate(true);
  _impl->joints.Destroy(joint);
}

bool PhysicsWorld::IsValid(JointHandle joint) const { return _impl->joints.Get(joint) != nullptr; }

// --- Stepping and events

void PhysicsWorld::Step(float seconds) {
  assert(seconds > 0.0f && "a step needs a duration above 0");
  // With 0 substeps Bullet advances by exactly `seconds` in one step and carries no time over; the
  // caller's fixed step sets the rate.
  _impl->world.stepSimulation(seconds, 0, seconds);
  // Scanned after the bodies have moved, so events match the new poses. The publication that
  // follows also includes events queued since the last one, ahead of those from this scan.
  _impl->ScanTriggers();
  _impl->Publish();
}

void PhysicsWorld::PublishEvents() { _impl->Publish(); }

// A view into the published list; the next `Step` or `PublishEvents` replaces what it shows, so
// copy it if it must last longer.
std::span<const TriggerEvent> PhysicsWorld::TriggerEvents() const { return _impl->published; }

int PhysicsWorld::ColliderCount() const { return static_cast<int>(_impl->colliders.Count()); }
int PhysicsWorld::RigidBodyCount() const { return static_cast<int>(_impl->bodies.Count()); }
int PhysicsWorld::JointCount() const { return static_cast<int>(_impl->joints.Count()); }

}  // namespace Engine
