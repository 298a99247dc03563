#pragma once

#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <string_view>

#include "Engine/Core/Event.h"
#include "Engine/Core/Registered.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Scene/Component.h"

namespace Engine {

class Collider;
class PhysicsSystem;
class RigidBody;

/// A collider meeting a trigger. Either side may be gone by the time a handler
/// runs (a destroyed collider still delivers its exits): check before use.
struct TriggerContact {
  ComponentHandle<Collider> trigger;
  ComponentHandle<Collider> other;
};

/// A shape on its object in the physics world: it follows the object's pose,
/// scale and layer, leaves the world while disabled and is destroyed with the
/// component (its rigid body and joints with it). Needs a `PhysicsSystem`;
/// without one it logs an error when enabled and does nothing.
///
/// Content: "_isTrigger" (bool), "_center" (metres, in the object's frame).
class Collider : public Engine::Registered<Collider, Component> {
 public:
  static constexpr std::string_view kTypeName = "Engine.Collider, Engine";

  ~Collider() override;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  /// A trigger reports overlaps and never pushes bodies.
  bool IsTrigger() const { return _isTrigger; }
  void SetIsTrigger(bool isTrigger);
  /// Where the shape sits in the object's frame, metres.
  glm::vec3 Center() const { return _center; }
  void SetCenter(glm::vec3 center);

  /// The shape in the object's frame, centre included, sizes in metres (before the object's scale).
  ShapeDef Definition() const;
  /// The world box around the shape, metres; a box at the object's position while not in a world.
  Bounds GetBounds() const;
  /// The collider in the physics world; empty while there is none.
  ColliderHandle PhysicsHandle() const { return _collider; }
  /// The enabled rigid body on the same object, or null.
  RigidBody* AttachedRigidBody() const;

  /// Raised when a collider starts to overlap a trigger, on both colliders.
  Event<const TriggerContact&> OnTriggerEnter;
  /// Raised when it stops (moved out, disabled or destroyed), on both colliders still alive.
  Event<const TriggerContact&> OnTriggerExit;

  void Serialize(JsonArchive& archive) override;

 protected:
  /// The shape in the object's frame, without the centre; sizes in metres.
  virtual ShapeDef Shape() const = 0;
  /// Rebuilds the world collider after a change of shape.
  void RebuildShape();

 private:
  friend class PhysicsSystem;
  friend class RigidBody;

  void CreateInWorld(PhysicsSystem& system);
  void DestroyInWorld();
  /// Pushes the object's pose, scale and layer when they changed, if the collider is in the world.
  void Sync(PhysicsWorld& world);
  void Push(PhysicsWorld& world);

  bool _isTrigger = false;
  glm::vec3 _center{0.0f};
  ColliderHandle _collider;
  // What the world was last told, to push only changes.
  glm::vec3 _syncedPosition{0.0f};
  glm::quat _syncedRotation{1, 0, 0, 0};
  glm::vec3 _syncedScale{1.0f};
  int _syncedLayer = 0;
  std::uint64_t _syncedStamp = 0;  // the transform stamp when the pose above was last compared
  bool _registered = false;
};

}  // namespace Engine
