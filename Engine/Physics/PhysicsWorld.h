#pragma once

#include <cstdint>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <memory>
#include <span>

#include "Engine/Physics/CollisionMatrix.h"
#include "Engine/Physics/PhysicsHandle.h"
#include "Engine/Physics/TriangleMesh.h"

namespace Engine {

/// Which trigger colliders a query reports.
enum class TriggerMode {
  Default,  ///< the world's setting (`QueriesHitTriggers`, true unless changed)
  Ignore,   ///< never
  Collide,  ///< always
};

enum class ShapeType { Sphere, Box, Capsule, TriangleMesh };

/// The shape of a collider, in the collider's own frame (before its scale).
struct ShapeDef {
  ShapeType type = ShapeType::Sphere;
  float radius = 0.5f;                         ///< metres; sphere and capsule
  float height = 2.0f;                         ///< metres from end to end along local Y, caps included; capsule
  glm::vec3 halfExtents{0.5f};                 ///< metres; box
  std::shared_ptr<const TriangleMesh> mesh{};  ///< triangle mesh; static colliders only
  glm::vec3 center{0.0f};                      ///< metres: where the shape sits in the collider's frame

  static ShapeDef Sphere(float radius) { return {.type = ShapeType::Sphere, .radius = radius}; }
  static ShapeDef Box(glm::vec3 halfExtents) { return {.type = ShapeType::Box, .halfExtents = halfExtents}; }
  static ShapeDef Capsule(float radius, float height) {
    return {.type = ShapeType::Capsule, .radius = radius, .height = height};
  }
  static ShapeDef Mesh(std::shared_ptr<const TriangleMesh> mesh) {
    return {.type = ShapeType::TriangleMesh, .mesh = std::move(mesh)};
  }
};

/// How to create a collider.
struct ColliderDef {
  ShapeDef shape{};
  glm::vec3 position{0.0f};        ///< metres, world
  glm::quat rotation{1, 0, 0, 0};  ///< world
  glm::vec3 scale{1.0f};   ///< spheres take the largest component, capsules the largest of x and z for the radius
  int layer = 0;           ///< 0–31
  bool isTrigger = false;  ///< overlaps only: reports enter and exit events, never pushes bodies
  bool enabled = true;
  std::uint64_t userData = 0;  ///< the owner's own reference, returned as given
};

/// How to create a rigid body on an existing collider (one collider per body).
struct RigidBodyDef {
  ColliderHandle collider{};
  float massKilograms = 1.0f;  ///< > 0
  bool isKinematic = false;    ///< moved only by `SetColliderPose`; pushes dynamic bodies
  bool useGravity = true;
  float linearDamping = 0.0f;    ///< fraction of linear velocity lost per second, 0–1
  float angularDamping = 0.05f;  ///< fraction of angular velocity lost per second, 0–1
};

/// How to join two bodies: the pivot holds them together and the rotation of A
/// relative to B stays within the limits, about the axes of `frame`. Per axis, a
/// lower limit above the upper one leaves it free and equal limits lock it;
/// keep the Y limits within (-90, 90).
struct JointDef {
  RigidBodyHandle bodyA{};              ///< the body held by the joint
  RigidBodyHandle bodyB{};              ///< the body it hangs from; none anchors A to the world
  glm::vec3 anchor{0.0f};               ///< metres, world position of the pivot at creation
  glm::quat frame{1, 0, 0, 0};          ///< world orientation of the joint's axes at creation
  glm::vec3 angularLowerDegrees{0.0f};  ///< about the joint's X, Y and Z
  glm::vec3 angularUpperDegrees{0.0f};
  bool enableCollision = false;  ///< whether A and B collide with each other
};

/// A position and rotation in world space.
struct Pose {
  glm::vec3 position{0.0f};  ///< metres
  glm::quat rotation{1, 0, 0, 0};
};

/// An axis-aligned box in world space.
struct Bounds {
  glm::vec3 min{0.0f};  ///< metres
  glm::vec3 max{0.0f};  ///< metres
};

/// One collider found by a cast.
struct CastHit {
  ColliderHandle collider{};
  glm::vec3 point{0.0f};   ///< metres, world contact point; the cast's origin for a start overlap
  glm::vec3 normal{0.0f};  ///< unit surface normal facing the cast; minus the direction for a start overlap
  float distance = 0.0f;   ///< metres travelled along the direction before contact; 0 for a start overlap
};

enum class TriggerEventType { Enter, Exit };

/// A collider entering or leaving a trigger. Either handle may already be
/// invalid (a destroyed collider still delivers its exits): check before use.
struct TriggerEvent {
  TriggerEventType type = TriggerEventType::Enter;
  ColliderHandle trigger{};
  ColliderHandle other{};
  friend bool operator==(const TriggerEvent&, const TriggerEvent&) = default;
};

/// Settings of a new world.
struct PhysicsWorldDef {
  glm::vec3 gravity{0.0f, -9.81f, 0.0f};  ///< metres per second squared
  bool queriesHitTriggers = true;         ///< what `TriggerMode::Default` means
  CollisionMatrix collisionMatrix{};
};

/// The collision and rigid-body world over Bullet: colliders on 32 layers,
/// queries, triggers, rigid bodies and joints.
///
/// Queries:
/// - take a layer mask (bit n = layer n) and a trigger mode, and see colliders
///   where they were last put (`SetColliderPose` applies at once);
/// - report at most one hit per collider; all-hit results are sorted by distance,
///   then collider handle, before they are cut to the caller's buffer, and
///   entries past the returned count are left as they were;
/// - sphere and box casts report colliders they start in with distance 0; a ray
///   ignores a sphere, box or capsule it starts inside; a cast of zero length
///   or direction reports nothing.
///
/// Trigger events are gathered during `Step` (and when a trigger is enabled or
/// something leaves one) and read after it through `TriggerEvents`. No caller
/// code runs inside the step. Main thread only.
class PhysicsWorld {
 public:
  explicit PhysicsWorld(const PhysicsWorldDef& def = {});
  /// Destroys every collider, body and joint; their handles become invalid.
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // --- World settings

  /// Gravity in metres per second squared; applies to bodies that use gravity.
  void SetGravity(glm::vec3 gravity);
  glm::vec3 Gravity() const;
  /// What `TriggerMode::Default` means for queries.
  void SetQueriesHitTriggers(bool hit);
  bool QueriesHitTriggers() const;
  /// Replaces the collision matrix; contact filtering and queries use it from now on.
  void SetCollisionMatrix(const CollisionMatrix& matrix);
  const CollisionMatrix& Matrix() const;

  // --- Colliders

  /// Creates a collider; an invalid definition (bad size, mesh without triangles) logs an error and returns none.
  ColliderHandle CreateCollider(const ColliderDef& def);
  /// Destroys the collider with its rigid body and that body's joints; their
  /// handles become invalid. Triggers it was in, or that it was, report exits.
  void DestroyCollider(ColliderHandle collider);
  bool IsValid(ColliderHandle collider) const;

  /// Moves a collider at once (queries see it); a dynamic body is teleported and keeps its velocity.
  void SetColliderPose(ColliderHandle collider, glm::vec3 position, glm::quat rotation);
  /// The collider's pose; for a dynamic body, where the last step put it.
  Pose GetColliderPose(ColliderHandle collider) const;
  /// Scales the shape (see `ColliderDef::scale`).
  void SetColliderScale(ColliderHandle collider, glm::vec3 scale);
  /// Moves the collider to another layer (0–31) for contacts and queries.
  void SetColliderLayer(ColliderHandle collider, int layer);
  int ColliderLayer(ColliderHandle collider) const;
  /// A disabled collider is out of every query, contact and trigger; disabling reports its trigger exits
  /// at once, and enabling a trigger tests what it already overlaps at once.
  void SetColliderEnabled(ColliderHandle collider, bool enabled);
  bool IsColliderEnabled(ColliderHandle collider) const;
  bool IsTrigger(ColliderHandle collider) const;
  /// The world box around the collider's shape, in metres.
  Bounds GetColliderBounds(ColliderHandle collider) const;
  /// The reference given in `ColliderDef::userData`.
  std::uint64_t ColliderUserData(ColliderHandle collider) const;
  /// The rigid body that moves this collider, or none.
  RigidBodyHandle ColliderBody(ColliderHandle collider) const;

  // --- Queries

  /// True when a ray from `origin` along `direction` hits anything within `maxDistance` metres.
  bool RaycastAny(glm::vec3 origin, glm::vec3 direction, float maxDistance, LayerMask mask, TriggerMode triggers);
  /// The nearest surface a ray crosses within `maxDistance` metres; false and `hit` untouched when none.
  bool RaycastClosest(glm::vec3 origin, glm::vec3 direction, float maxDistance, LayerMask mask, TriggerMode triggers,
                      CastHit& hit);
  /// The nearest collider a sphere of `radius` metres meets moving `maxDistance` metres along `direction`.
  bool SphereCastClosest(glm::vec3 origin, float radius, glm::vec3 direction, float maxDistance, LayerMask mask,
                         TriggerMode triggers, CastHit& hit);
  /// Every collider such a sphere cast meets, nearest first, cut to `hits`; returns the count written.
  int SphereCastAll(glm::vec3 origin, float radius, glm::vec3 direction, float maxDistance, LayerMask mask,
                    TriggerMode triggers, std::span<CastHit> hits);
  /// Every collider a box of `halfExtents` metres turned by `orientation` meets along `direction`,
  /// nearest first, cut to `hits`; returns the count written.
  int BoxCastAll(glm::vec3 center, glm::vec3 halfExtents, glm::quat orientation, glm::vec3 direction, float maxDistance,
                 LayerMask mask, TriggerMode triggers, std::span<CastHit> hits);
  /// The colliders overlapping a sphere, nearest pose position to the centre first (then by handle),
  /// cut to `colliders`; returns the count written.
  int OverlapSphere(glm::vec3 center, float radius, LayerMask mask, TriggerMode triggers,
                    std::span<ColliderHandle> colliders);
  /// The colliders overlapping a box turned by `orientation`, ordered as `OverlapSphere`.
  int OverlapBox(glm::vec3 center, glm::vec3 halfExtents, glm::quat orientation, LayerMask mask, TriggerMode triggers,
                 std::span<ColliderHandle> colliders);

  // --- Rigid bodies

  /// Makes the collider a rigid body; returns none (with an error) for a mesh or a collider that has one.
  RigidBodyHandle CreateRigidBody(const RigidBodyDef& def);
  /// Destroys the body and its joints; the collider stays where the body was, static.
  void DestroyRigidBody(RigidBodyHandle body);
  bool IsValid(RigidBodyHandle body) const;
  ColliderHandle BodyCollider(RigidBodyHandle body) const;

  /// Switches between kinematic (moved by poses) and dynamic (simulated); a body switched to dynamic
  /// starts from rest, awake.
  void SetKinematic(RigidBodyHandle body, bool kinematic);
  bool IsKinematic(RigidBodyHandle body) const;
  void SetUseGravity(RigidBodyHandle body, bool useGravity);
  bool UsesGravity(RigidBodyHandle body) const;
  /// Mass in kilograms (> 0).
  void SetMass(RigidBodyHandle body, float massKilograms);
  float Mass(RigidBodyHandle body) const;
  /// Adds an impulse in newton-seconds at the centre of mass; does nothing to a kinematic body.
  void ApplyImpulse(RigidBodyHandle body, glm::vec3 impulse);
  /// Metres per second.
  glm::vec3 LinearVelocity(RigidBodyHandle body) const;
  void SetLinearVelocity(RigidBodyHandle body, glm::vec3 velocity);
  /// Degrees per second about each world axis.
  glm::vec3 AngularVelocity(RigidBodyHandle body) const;
  void SetAngularVelocity(RigidBodyHandle body, glm::vec3 degreesPerSecond);

  // --- Joints

  /// Joins two bodies (or a body and the world); returns none (with an error) for an invalid body.
  JointHandle CreateJoint(const JointDef& def);
  /// Destroys the joint; the bodies move freely from the next step.
  void DestroyJoint(JointHandle joint);
  bool IsValid(JointHandle joint) const;

  // --- Stepping and events

  /// Advances the simulation by `seconds` (> 0), then updates trigger overlaps and publishes the events.
  void Step(float seconds);
  /// Publishes the events gathered since the last step (enabled triggers, exits) without stepping.
  void PublishEvents();
  /// Trigger events published by the last `Step` or `PublishEvents`, in trigger then other handle order;
  /// transient: valid until the next `Step` or `PublishEvents`.
  std::span<const TriggerEvent> TriggerEvents() const;

  /// Live counts, for tests and diagnostics.
  int ColliderCount() const;
  int RigidBodyCount() const;
  int JointCount() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> _impl;
};

}  // namespace Engine
