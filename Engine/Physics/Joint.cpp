/*
 * Ties one physics constraint to the life of a scene component. Enabling registers the joint with
 * the current system and tries to make the constraint; if a body is not ready, the system's
 * transform sync tries again later. Disabling drops only the constraint and keeps the
 * registration, while destruction undoes both.
 */
#include "Engine/Physics/Joint.h"

#include "Engine/Content/ObjectReferences.h"
#include "Engine/Core/Log.h"
#include "Engine/Physics/PhysicsSystem.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"

namespace Engine {

Joint::~Joint() {
  if (PhysicsSystem* system = PhysicsSystem::Current(); system && _registered) {
    DestroyInWorld();
    system->RemoveJoint(*this);
  }
}

void Joint::Serialize(JsonArchive& archive) {
  archive.Field("_connectedBody", _connectedBody);
  archive.Field("_anchor", _anchor);
  archive.Field("_axes", _axes);
  archive.Field("_lowerDegrees", _lowerDegrees);
  archive.Field("_upperDegrees", _upperDegrees);
  archive.Field("_enableCollision", _enableCollision);
}

void Joint::OnEnable() {
  PhysicsSystem* system = PhysicsSystem::Current();
  if (!system) return;
  if (!_registered) system->AddJoint(*this);
  TryCreate(system->World());
}

void Joint::OnDisable() { DestroyInWorld(); }

void Joint::OnDestroy() {
  PhysicsSystem* system = PhysicsSystem::Current();
  if (!system || !_registered) return;
  DestroyInWorld();
  system->RemoveJoint(*this);
}

void Joint::SetConnectedBody(ComponentHandle<RigidBody> body) {
  _connectedBody = body;
  // `TryCreate` returns early while the old joint is valid, so it must go before one to the new
  // body can be made.
  DestroyInWorld();
  if (PhysicsSystem* system = PhysicsSystem::Current(); system && IsActiveAndEnabled()) TryCreate(system->World());
}

void Joint::SetLimits(glm::vec3 lowerDegrees, glm::vec3 upperDegrees) {
  _lowerDegrees = lowerDegrees;
  _upperDegrees = upperDegrees;
}

void Joint::TryCreate(PhysicsWorld& world) {
  if (world.IsValid(_joint)) return;
  const RigidBody* own = GetComponent<RigidBody>();
  if (!own || !world.IsValid(own->PhysicsHandle())) return;
  RigidBodyHandle connected;
  // The raw handle is tested, not `Get()`: only an all-zero handle means the world, so a lost
  // reference is not mistaken for it.
  if (_connectedBody.Index() != 0 || _connectedBody.Generation() != 0) {
    // A connected body that is gone leaves the joint unmade; one not yet in the world is waited for.
    const RigidBody* other = _connectedBody.Get();
    if (!other || !world.IsValid(other->PhysicsHandle())) return;
    connected = other->PhysicsHandle();
  }
  const Transform& transform = GetTransform();
  // Anchor and axes go to the world frame using the object's pose at this moment, which becomes
  // the joint's zero position.
  _joint = world.CreateJoint({.bodyA = own->PhysicsHandle(),
                              .bodyB = connected,
                              .anchor = transform.TransformPoint(_anchor),
                              .frame = transform.Rotation() * _axes,
                              .angularLowerDegrees = _lowerDegrees,
                              .angularUpperDegrees = _upperDegrees,
                              .enableCollision = _enableCollision});
  if (!_joint) Log::Error("{}: its joint could not be made (see above)", GetGameObject().Name());
}

void Joint::DestroyInWorld() {
  PhysicsSystem* system = PhysicsSystem::Current();
  if (system && system->World().IsValid(_joint)) system->World().DestroyJoint(_joint);
  // Cleared even when no system is left, so a stale handle is not kept.
  _joint = {};
}

}  // namespace Engine
