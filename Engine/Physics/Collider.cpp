/*
 * Ties a component's lifetime to a collider in the physics world: enabling creates or re-enables
 * it, disabling switches it off, and destruction removes it. A change to the shape, centre or
 * trigger flag destroys the world collider and makes a new one. Pose, scale and layer are instead
 * pushed to the existing collider, by comparing the object with the _synced values. Nearly every
 * path looks up the current PhysicsSystem again and tolerates there being none.
 */
#include "Engine/Physics/Collider.h"

#include "Engine/Core/Log.h"
#include "Engine/Physics/PhysicsSystem.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Serialization/JsonArchive.h"

namespace Engine {

// Does the work of OnDestroy if the collider is still registered. The derived class is already
// gone here, so nothing on this path may call Shape().
Collider::~Collider() {
  if (PhysicsSystem* system = PhysicsSystem::Current(); system && _registered) {
    DestroyInWorld();
    system->RemoveCollider(*this);
  }
}

void Collider::Serialize(JsonArchive& archive) {
  archive.Field("_isTrigger", _isTrigger);
  archive.Field("_center", _center);
}

void Collider::OnEnable() {
  PhysicsSystem* system = PhysicsSystem::Current();
  if (!system) {
    Log::Error("{}: a collider needs a PhysicsSystem; it stays out of physics", GetGameObject().Name());
    return;
  }
  if (!_registered) system->AddCollider(*this);
  PhysicsWorld& world = system->World();
  // The handle is invalid on the first enable, and also after RebuildShape ran while the component
  // was disabled or creation gave no collider.
  if (!world.IsValid(_collider)) {
    CreateInWorld(*system);
    return;
  }
  // Moved while disabled: put it where its object is before it can touch anything.
  Push(world);
  world.SetColliderEnabled(_collider, true);
}

// The world collider and its handle are kept, so enabling again needs a push and a switch, not a
// rebuild.
void Collider::OnDisable() {
  if (PhysicsSystem* system = PhysicsSystem::Current(); system && system->World().IsValid(_collider))
    system->World().SetColliderEnabled(_collider, false);
}

void Collider::OnDestroy() {
  PhysicsSystem* system = PhysicsSystem::Current();
  if (!system || !_registered) return;
  DestroyInWorld();
  system->RemoveCollider(*this);
}

void Collider::SetIsTrigger(bool isTrigger) {
  if (_isTrigger == isTrigger) return;
  _isTrigger = isTrigger;
  RebuildShape();
}

void Collider::SetCenter(glm::vec3 center) {
  if (_center == center) return;
  _center = center;
  RebuildShape();
}

ShapeDef Collider::Definition() const {
  ShapeDef shape = Shape();
  shape.center = _center;
  return shape;
}

Bounds Collider::GetBounds() const {
  PhysicsSystem* system = PhysicsSystem::Current();
  if (system && system->World().IsValid(_collider)) return system->World().GetColliderBounds(_collider);
  const glm::vec3 position = GetTransform().Position();
  return Bounds{position, position};
}

RigidBody* Collider::AttachedRigidBody() const {
  RigidBody* body = GetComponent<RigidBody>();
  return body && body->IsActiveAndEnabled() ? body : nullptr;
}

// Gives the collider a new handle, so a copy of the old one goes stale. While inactive it only
// destroys; OnEnable then finds no valid handle and builds from the current fields.
void Collider::RebuildShape() {
  PhysicsSystem* system = PhysicsSystem::Current();
  if (!system) return;
  DestroyInWorld();
  if (IsActiveAndEnabled()) CreateInWorld(*system);
}

void Collider::CreateInWorld(PhysicsSystem& system) {
  ShapeDef shape = Shape();
  // A mesh collider waits for its mesh.
  if (shape.type == ShapeType::TriangleMesh && !shape.mesh) return;
  Transform& transform = GetTransform();
  shape.center = _center;
  // The pose, scale and layer handed to the world are recorded as synced, so the next Push finds
  // them equal and sends nothing unless the object changed since.
  _syncedPosition = transform.Position();
  _syncedRotation = transform.Rotation();
  _syncedScale = transform.LossyScale();
  _syncedLayer = GetGameObject().Layer();
  _collider = system.World().CreateCollider({.shape = shape,
                                             .position = _syncedPosition,
                                             .rotation = _syncedRotation,
                                             .scale = _syncedScale,
                                             .layer = _syncedLayer,
                                             .isTrigger = _isTrigger});
  if (!_collider) {
    Log::Error("{}: its collider could not be made (see above)", GetGameObject().Name());
    return;
  }
  system.SetOwner(_collider, ComponentHandle<Collider>(this));
  // Destroying a collider takes its rigid body with it, so after a rebuild an enabled body has to
  // attach to the new one.
  if (RigidBody* body = AttachedRigidBody()) body->Attach();
}

// Clears the handle even when there is no system or it was already stale, so a second call does
// nothing.
void Collider::DestroyInWorld() {
  PhysicsSystem* system = PhysicsSystem::Current();
  if (system && system->World().IsValid(_collider)) system->World().DestroyCollider(_collider);
  _collider = {};
}

// Disabled colliders are skipped; OnEnable catches up on what they missed.
void Collider::Sync(PhysicsWorld& world) {
  if (world.IsValid(_collider) && world.IsColliderEnabled(_collider)) Push(world);
}

// Needs a valid _collider, which both callers check first. The layer is compared before the stamp
// test because that test returns early when only the layer changed.
void Collider::Push(PhysicsWorld& world) {
  const int layer = GetGameObject().Layer();
  if (layer != _syncedLayer) {
    world.SetColliderLayer(_collider, layer);
    _syncedLayer = layer;
  }
  Transform& transform = GetTransform();
  // World poses cost a walk up the parents: recompute them only when something on that chain changed.
  if (!transform.ChangedSince(_syncedStamp)) return;
  _syncedStamp = Transform::LatestChangeStamp();
  const glm::vec3 scale = transform.LossyScale();
  if (scale != _syncedScale) {
    world.SetColliderScale(_collider, scale);
    _syncedScale = scale;
  }
  // A dynamic body's pose was written from the simulation; any other change comes from code.
  const glm::vec3 position = transform.Position();
  const glm::quat rotation = transform.Rotation();
  // World position and rotation go out together: turning the object in place still resends its
  // position.
  if (position != _syncedPosition || rotation != _syncedRotation) {
    world.SetColliderPose(_collider, position, rotation);
    _syncedPosition = position;
    _syncedRotation = rotation;
  }
}

}  // namespace Engine
