#pragma once

#include <string_view>

#include <glm/vec3.hpp>

#include "Engine/Core/Event.h"
#include "Engine/Core/Registered.h"
#include "Engine/Injection/Injectable.h"
#include "Engine/Physics/PhysicsSystem.h"
#include "Engine/Scene/Component.h"
#include "Engine/Tasks/ScopedCancellation.h"
#include "Engine/Tasks/Task.h"

namespace Implementations::Fundamentals {
class IAttributable;
}  // namespace Implementations::Fundamentals

namespace Implementations::Combat {

/// Which of two launch solutions a ballistic shot takes.
enum class AnglePriority { Low = 0, High = 1 };

/// Launches the projectile at its speed on a true ballistic path to its end position
/// under the engine's gravity, on the high or the low arc, and flies it frame by frame
/// until it has covered `_maxDistance` or died. An end out of reach at that speed logs
/// an error and kills the projectile where it is.
class ProjectileBallisticMovementController
    : public Engine::Registered<ProjectileBallisticMovementController, Engine::Component>,
      public Engine::Injectable<ProjectileBallisticMovementController> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Combat.ProjectileBallisticMovementController, Game";

  /// Takes the physics whose gravity the path follows (9.81 m/s² down without it).
  void Construct(Engine::PhysicsSystem& physics) { _physics = &physics; }
  void SetPhysics(Engine::PhysicsSystem* physics) { _physics = physics; }

  void OnEnable() override;
  void OnDisable() override;

  void Configure(AnglePriority anglePriority, float maxDistance) {
    _anglePriority = anglePriority;
    _maxDistance = maxDistance;
  }

  /// Reads or writes "_maxDistance" and "_anglePriority" (0 low, 1 high).
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  Engine::Task<> Fly(Engine::CancellationToken token);
  glm::vec3 EngineGravity() const;

  Fundamentals::IAttributable* _attributable = nullptr;
  float _maxDistance = 50.0f;
  AnglePriority _anglePriority = AnglePriority::Low;
  Engine::ScopedCancellation _cancellation;
  glm::vec3 _previousPosition{0.0f};
  float _totalDistance = 0.0f;
  Engine::PhysicsSystem* _physics = nullptr;  // not owned; outlives the scene
  bool _isDead = false;
  Engine::SubscriptionToken _addedToken{};
};

}  // namespace Implementations::Combat
