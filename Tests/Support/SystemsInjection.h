#pragma once

// Hands the physics and navigation systems to the components of an object that cast,
// overlap or sample in them, for test worlds whose injector does not resolve them from
// a container.

#include "Combat/Specifics/Projectiles/OverlapSphereDetector.h"
#include "Combat/Specifics/Projectiles/ProjectileCollisionDetector.h"
#include "Combat/Specifics/Projectiles/ProjectileStepCollisionDetector.h"
#include "Combat/Specifics/Ragdolls/RagdollController.h"
#include "Engine/Navigation/NavigationSystem.h"
#include "Engine/Physics/PhysicsSystem.h"
#include "Engine/Scene/GameObject.h"
#include "Units/Specifics/Movement/DashAttributeHandler.h"
#include "Units/Specifics/Movement/MovePointAttributeHandler.h"
#include "Units/Specifics/Movement/WaveMovePointAttributeHandler.h"

namespace TestSupport {

/// Sets `physics` on the detectors and ragdolls of `object`, and `navigation` (when given) on its movers.
inline void InjectSystems(Engine::GameObject& object, Engine::PhysicsSystem& physics,
                          Engine::NavigationSystem* navigation) {
  namespace Combat = Implementations::Combat;
  namespace Units = Implementations::Units;
  for (auto* detector : object.GetComponents<Combat::ProjectileCollisionDetector>()) detector->SetPhysics(&physics);
  for (auto* detector : object.GetComponents<Combat::ProjectileStepCollisionDetector>()) detector->SetPhysics(&physics);
  for (auto* detector : object.GetComponents<Combat::OverlapSphereDetector>()) detector->SetPhysics(&physics);
  for (auto* ragdoll : object.GetComponents<Combat::RagdollController>()) ragdoll->SetPhysics(&physics);
  if (navigation == nullptr) return;
  for (auto* mover : object.GetComponents<Units::MovePointAttributeHandler>()) mover->SetNavigation(navigation);
  for (auto* mover : object.GetComponents<Units::WaveMovePointAttributeHandler>()) mover->SetNavigation(navigation);
  for (auto* dash : object.GetComponents<Units::DashAttributeHandler>()) dash->SetNavigation(navigation);
}

}  // namespace TestSupport
