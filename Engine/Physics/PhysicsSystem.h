#pragma once

#include <vector>

#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Scene/ComponentHandle.h"
#include "Engine/Time/FrameLoop.h"

namespace Engine {

class Collider;
class Joint;
class RigidBody;

/// The scene's physics: one `PhysicsWorld` that collider, rigid-body and joint
/// components live in, stepped by the frame loop. One exists at a time; create
/// it before the scene manager so that it outlives the components.
///
/// Each frame:
/// - colliders follow their objects' poses, scales and layers at the start of the
///   fixed-step phase, before each world step and at the start of the update phase
///   (call `SyncTransforms` when a query must see a move made since);
/// - each fixed step advances the world after the components' fixed steps
///   (`PhaseOrder::Physics`), writes the poses of dynamic bodies back to their
///   objects (parents first) and delivers the trigger events;
/// - trigger events that arise outside a step (a trigger enabled inside something,
///   a collider disabled or destroyed inside a trigger) are delivered after the
///   update phase's components and tasks.
/// Events reach the `OnTriggerEnter` and `OnTriggerExit` of both colliders.
class PhysicsSystem {
 public:
  explicit PhysicsSystem(FrameLoop& loop, const PhysicsWorldDef& def = {});
  /// Destroys the world; components still alive keep empty handles and do nothing.
  ~PhysicsSystem();
  PhysicsSystem(const PhysicsSystem&) = delete;
  PhysicsSystem& operator=(const PhysicsSystem&) = delete;

  /// The system alive now, or null.
  static PhysicsSystem* Current();

  /// The world, for queries and settings.
  PhysicsWorld& World() { return _world; }
  /// Pushes every collider's object pose, scale and layer to the world now; a dynamic body
  /// moved by code is teleported.
  void SyncTransforms();
  /// The collider component of a world collider (from a query or event), or an empty handle.
  ComponentHandle<Collider> ColliderOf(ColliderHandle collider) const;

 private:
  friend class Collider;
  friend class RigidBody;
  friend class Joint;

  struct Owner {
    ColliderHandle collider;
    ComponentHandle<Collider> component;
  };

  void AddCollider(Collider& collider);
  void RemoveCollider(Collider& collider);
  void AddBody(RigidBody& body);
  void RemoveBody(RigidBody& body);
  void AddJoint(Joint& joint);
  void RemoveJoint(Joint& joint);
  /// Records which component owns a world collider, for queries and events.
  void SetOwner(ColliderHandle collider, ComponentHandle<Collider> component);

  void FixedStep();
  void WriteBackBodies();
  void DeliverEvents();

  PhysicsWorld _world;
  FrameLoop& _loop;
  std::vector<PhaseHandlerId> _handlers;
  // Live components, non-owning: each removes itself when it is destroyed.
  std::vector<Collider*> _colliders;
  std::vector<RigidBody*> _bodies;
  std::vector<Joint*> _joints;
  std::vector<Owner> _owners;  // by world collider slot
  std::vector<TriggerEvent> _delivering;
  std::vector<std::pair<int, RigidBody*>> _writeOrder;
};

}  // namespace Engine
