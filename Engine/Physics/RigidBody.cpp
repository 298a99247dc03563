/*
 * Ties a scene component to a rigid body in the physics world. The component's fields hold the
 * settings, while the body itself exists only while attached, so the setters for mass, kinematic
 * and gravity store the value first and forward it only if the handle is live. Attaching builds a
 * new body from those fields. Velocities and impulses have no such field and go straight to the
 * body.
 */
#include "Engine/Physics/RigidBody.h"

#include <cassert>

#include "Engine/Physics/Collider.h"
#include "Engine/Physics/PhysicsSystem.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Serialization/JsonArchive.h"

namespace Engine {
namespace {
// Null means either no current system or a stale handle, such as after the collider was destroyed
// along with its body, so callers need just one check.
PhysicsWorld* WorldOf(RigidBodyHandle body) {
  PhysicsSystem* system = PhysicsSystem::Current();
  return system && system->World().IsValid(body) ? &system->World() : nullptr;
}
}  // namespace

RigidBody::~RigidBody() {
  if (PhysicsSystem* system = PhysicsSystem::Current(); system && _registered) {
    Detach();
    system->RemoveBody(*this);
  }
}

void RigidBody::Serialize(JsonArchive& archive) {
  archive.Field("_mass", _mass);
  archive.Field("_isKinematic", _isKinematic);
  archive.Field("_useGravity", _useGravity);
  archive.Field("_linearDamping", _linearDamping);
  archive.Field("_angularDamping", _angularDamping);
  // The negated test also rejects NaN, which `_mass <= 0.0f` would let through.
  if (archive.IsReading() && !(_mass > 0.0f)) archive.Fail("\"_mass\" above 0");
}

void RigidBody::OnEnable() {
  PhysicsSystem* system = PhysicsSystem::Current();
  if (!system) return;  // the collider reports the missing system
  // `OnDisable` only detaches, so a component enabled again may still be registered.
  if (!_registered) system->AddBody(*this);
  Attach();
}

void RigidBody::OnDisable() { Detach(); }

void RigidBody::OnDestroy() {
  PhysicsSystem* system = PhysicsSystem::Current();
  if (!system || !_registered) return;
  Detach();
  system->RemoveBody(*this);
}

void RigidBody::Attach() {
  PhysicsSystem* system = PhysicsSystem::Current();
  Collider* collider = GetComponent<Collider>();
  if (!system || !collider) return;
  PhysicsWorld& world = system->World();
  // Makes repeated calls harmless: a live body is kept, and nothing is created until the collider
  // has a valid handle.
  if (world.IsValid(_body) || !world.IsValid(collider->PhysicsHandle())) return;
  _body = world.CreateRigidBody({.collider = collider->PhysicsHandle(),
                                 .massKilograms = _mass,
                                 .isKinematic = _isKinematic,
                                 .useGravity = _useGravity,
                                 .linearDamping = _linearDamping,
                                 .angularDamping = _angularDamping});
}

// Joints on the body go with it, and `Attach` does not recreate them; the collider stays behind as
// static.
void RigidBody::Detach() {
  if (PhysicsWorld* world = WorldOf(_body)) world->DestroyRigidBody(_body);
  _body = {};
}

void RigidBody::SetMass(float massKilograms) {
  assert(massKilograms > 0.0f && "a rigid body needs a mass above 0");
  _mass = massKilograms;
  if (PhysicsWorld* world = WorldOf(_body)) world->SetMass(_body, massKilograms);
}

void RigidBody::SetKinematic(bool kinematic) {
  _isKinematic = kinematic;
  if (PhysicsWorld* world = WorldOf(_body)) world->SetKinematic(_body, kinematic);
}

void RigidBody::SetUseGravity(bool useGravity) {
  _useGravity = useGravity;
  if (PhysicsWorld* world = WorldOf(_body)) world->SetUseGravity(_body, useGravity);
}

glm::vec3 RigidBody::Velocity() const {
  const PhysicsWorld* world = WorldOf(_body);
  return world ? world->LinearVelocity(_body) : glm::vec3(0.0f);
}

// Without a live body the velocity is dropped, not kept for the next `Attach`.
void RigidBody::SetVelocity(glm::vec3 velocity) {
  if (PhysicsWorld* world = WorldOf(_body)) world->SetLinearVelocity(_body, velocity);
}

glm::vec3 RigidBody::AngularVelocity() const {
  const PhysicsWorld* world = WorldOf(_body);
  return world ? world->AngularVelocity(_body) : glm::vec3(0.0f);
}

void RigidBody::AddImpulse(glm::vec3 impulse) {
  if (PhysicsWorld* world = WorldOf(_body)) world->ApplyImpulse(_body, impulse);
}

// Needs no body, only a collider; without one the result is a zero-size box at the world origin.
Bounds RigidBody::GetBounds() const {
  const Collider* collider = GetComponent<Collider>();
  return collider ? collider->GetBounds() : Bounds{};
}

}  // namespace Engine
