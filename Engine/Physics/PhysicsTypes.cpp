/*
 * Hands the physics component types to the registry in one call, with `Collider` listed ahead of
 * the concrete shapes, then the body and the joint.
 */
#include "Engine/Physics/PhysicsTypes.h"

#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/CapsuleCollider.h"
#include "Engine/Physics/Joint.h"
#include "Engine/Physics/MeshCollider.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Physics/SphereCollider.h"
#include "Engine/Scene/ComponentRegistry.h"

namespace Engine {

void RegisterPhysicsTypes(TypeRegistry& registry) {
  RegisterTypes<Collider, SphereCollider, BoxCollider, CapsuleCollider, MeshCollider, RigidBody, Joint>(registry);
}

}  // namespace Engine
