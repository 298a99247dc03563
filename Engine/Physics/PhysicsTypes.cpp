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
  RegisterComponent<Collider>(registry, "Engine.Collider, Engine", Bases<Component>{});
  RegisterComponent<SphereCollider>(registry, "Engine.SphereCollider, Engine", Bases<Collider>{});
  RegisterComponent<BoxCollider>(registry, "Engine.BoxCollider, Engine", Bases<Collider>{});
  RegisterComponent<CapsuleCollider>(registry, "Engine.CapsuleCollider, Engine", Bases<Collider>{});
  RegisterComponent<MeshCollider>(registry, "Engine.MeshCollider, Engine", Bases<Collider>{});
  RegisterComponent<RigidBody>(registry, "Engine.RigidBody, Engine", Bases<Component>{});
  RegisterComponent<Joint>(registry, "Engine.Joint, Engine", Bases<Component>{});
}

}  // namespace Engine
