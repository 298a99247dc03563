#pragma once

#include <string_view>

#include "Data/Basics/DataManager.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Registered.h"
#include "Engine/Injection/Injectable.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/ComponentHandle.h"
#include "Engine/Tasks/ScopedCancellation.h"
#include "Engine/Tasks/Task.h"

namespace Implementations::Combat {

class ICollisionDetector;
class ITargetsScanner;
class Projectile;
class ProjectileMovementController;

/// Bounces a projectile from the enemy it hit to the nearest other target of the level's
/// zone scanner within its ricochet distance: one frame after the hit it spends one
/// ricochet, takes that target as its own and is re-aimed at its centre. With no target
/// close enough its ricochets drop to 0 at once. The counts come from the firing weapon
/// through the builder (`VariablesTag` `RicochetAmountAttribute`, `RicochetDistanceAttribute`).
class RicochetController : public Engine::Registered<RicochetController, Engine::Component>,
                           public Engine::Injectable<RicochetController> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Combat.RicochetController, Game";

  /// Looks the scanner up: the component published under "Global Zone Scanner" as an
  /// `Engine::Component`, when it implements `ITargetsScanner`.
  void Construct(Data::DataManager& dataManager);
  /// Sets the scanner directly (a component implementing `ITargetsScanner`, or null).
  void SetZoneScanner(Engine::Component* scanner) { _zoneScanner = Engine::ComponentHandle<Engine::Component>(scanner); }

  void OnEnable() override;
  void OnDisable() override;

 private:
  void HandleHit(const Engine::CastHit& hit);
  Engine::Task<> Ricochet(Engine::ComponentHandle<Engine::Component> target, Engine::CancellationToken token);

  Engine::ComponentHandle<Engine::Component> _zoneScanner;
  Projectile* _projectile = nullptr;
  ICollisionDetector* _collisionDetector = nullptr;
  ProjectileMovementController* _movementController = nullptr;
  Engine::SubscriptionToken _hitToken{};
  Engine::ScopedCancellation _cancellation;
};

}  // namespace Implementations::Combat
