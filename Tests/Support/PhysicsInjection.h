#pragma once

// Hands the physics system to the components of an object that cast or overlap in it,
// for test worlds whose injector does not resolve them from a container.

#include "Combat/Specifics/Projectiles/OverlapSphereDetector.h"
#include "Combat/Specifics/Projectiles/ProjectileCollisionDetector.h"
#include "Combat/Specifics/Projectiles/ProjectileStepCollisionDetector.h"
#include "Combat/Specifics/Ragdolls/RagdollController.h"
#include "Engine/Physics/PhysicsSystem.h"
#include "Engine/Scene/GameObject.h"

namespace TestSupport {

inline void InjectPhysics(Engine::GameObject& object, Engine::PhysicsSystem& physics) {
  namespace Combat = Implementations::Combat;
  for (auto* detector : object.GetComponents<Combat::ProjectileCollisionDetector>()) detector->SetPhysics(&physics);
  for (auto* detector : object.GetComponents<Combat::ProjectileStepCollisionDetector>()) detector->SetPhysics(&physics);
  for (auto* detector : object.GetComponents<Combat::OverlapSphereDetector>()) detector->SetPhysics(&physics);
  for (auto* ragdoll : object.GetComponents<Combat::RagdollController>()) ragdoll->SetPhysics(&physics);
}

}  // namespace TestSupport
