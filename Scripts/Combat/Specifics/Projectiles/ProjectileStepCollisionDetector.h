#pragma once

#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

#include "Engine/Core/Registered.h"
#include "Engine/Injection/Injectable.h"
#include "Engine/Physics/PhysicsSystem.h"
#include "Engine/Scene/Component.h"
#include "Vocabulary/Interfaces/ICollisionDetector.h"

namespace Implementations::Combat {

class MovePositionAttribute;
class Projectile;

/// A detector that sweeps only the last step: from the previous position less one
/// radius to the new one plus one radius, at most `_maxDistance` long, into 25 results,
/// all of which it reports (each collider once per flight). Kinds choose the volume.
class ProjectileStepCollisionDetector
    : public Engine::Registered<ProjectileStepCollisionDetector, Engine::Component, ICollisionDetector>,
      public Engine::Injectable<ProjectileStepCollisionDetector> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Combat.ProjectileStepCollisionDetector, Game";

  static constexpr int kResultsSize = 25;

  /// Takes the physics its casts run in (no hits without it).
  void Construct(Engine::PhysicsSystem& physics) { _physics = &physics; }
  void SetPhysics(Engine::PhysicsSystem* physics) { _physics = physics; }

  Engine::Event<const Engine::CastHit&>& OnCollisionDetected() override { return _onCollisionDetected; }

  void OnEnable() override;
  void OnDisable() override;

  void Configure(Engine::LayerMask detectionMask, Engine::TriggerMode triggers, float bulletRadius) {
    _detectionMask = detectionMask;
    _triggerInteraction = triggers;
    _bulletRadius = bulletRadius;
  }

  /// Reads or writes "_triggerInteraction" (0 default, 1 ignore, 2 collide), "_detectionMask",
  /// "_maxDistance" and "_bulletRadius".
  void Serialize(Engine::JsonArchive& archive) override;

 protected:
  /// Sweeps the volume from `start` along the unit `direction` over `length` into `hits`.
  virtual int Cast(glm::vec3 start, glm::vec3 direction, float length, std::span<Engine::CastHit> hits) = 0;
  virtual void Enabled(Projectile&) {}
  virtual void Disabled() {}

  Engine::LayerMask _detectionMask = ~0u;
  Engine::TriggerMode _triggerInteraction = Engine::TriggerMode::Default;
  float _maxDistance = 50.0f;
  float _bulletRadius = 0.5f;
  Engine::PhysicsSystem* _physics = nullptr;  // not owned; outlives the scene

 private:
  void HandlePosition(glm::vec3 position);

  Projectile* _projectile = nullptr;
  std::shared_ptr<MovePositionAttribute> _movePositionAttribute;
  Engine::SubscriptionToken _positionToken{};
  glm::vec3 _previousPosition{0.0f};
  std::vector<Engine::CastHit> _raycastHits = std::vector<Engine::CastHit>(kResultsSize);
  std::vector<Engine::ColliderHandle> _reported;  // colliders hit in this flight
  Engine::Event<const Engine::CastHit&> _onCollisionDetected;
};

}  // namespace Implementations::Combat
