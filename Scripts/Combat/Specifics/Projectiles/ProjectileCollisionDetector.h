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
#include "Engine/Tasks/ScopedCancellation.h"
#include "Engine/Tasks/Task.h"
#include "Vocabulary/Interfaces/ICollisionDetector.h"

namespace Implementations::Combat {

class MovePositionAttribute;
class Projectile;

/// Finds a projectile's hits with physics casts instead of contact events: for every
/// new position its mover writes, it sweeps a sphere along the path from the oldest of
/// its last positions to the new one. The number of positions kept falls with the
/// projectile's top speed (slow shots look further back). Each collider is reported at
/// most once per flight, however many casts still touch it.
class ProjectileCollisionDetector
    : public Engine::Registered<ProjectileCollisionDetector, Engine::Component, ICollisionDetector>,
      public Engine::Injectable<ProjectileCollisionDetector> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Combat.ProjectileCollisionDetector, Game";

  /// How many results one cast holds; hits beyond them are not reported.
  static constexpr int kHitCacheSize = 16;

  /// Takes the physics its casts run in (no hits without it).
  void Construct(Engine::PhysicsSystem& physics) { _physics = &physics; }
  void SetPhysics(Engine::PhysicsSystem* physics) { _physics = physics; }

  Engine::Event<const Engine::CastHit&>& OnCollisionDetected() override { return _onCollisionDetected; }

  void OnEnable() override;
  void OnDisable() override;

  float BulletRadius() const { return _bulletRadius; }
  int BufferSize() const { return _bufferSize; }
  void Configure(Engine::LayerMask detectionMask, Engine::TriggerMode triggers, float bulletRadius,
                 bool multiDetection = false) {
    _detectionMask = detectionMask;
    _triggerInteraction = triggers;
    _bulletRadius = bulletRadius;
    _multiDetection = multiDetection;
  }

  /// The buffer size for a top speed: multiplier x (18 - 10.5 log10(speed)), rounded
  /// half to even, at least 1; 1 for no speed.
  static int BufferSizeFor(float maxSpeed, float multiplier);

  /// Reads or writes "_triggerInteraction" (0 default, 1 ignore, 2 collide), "_detectionMask",
  /// "_maxDistance", "_bulletRadius", "_approximateSizeMultiplier" and "_multiDetection".
  void Serialize(Engine::JsonArchive& archive) override;

 protected:
  /// The nearest hit from `from` to `to`; false when there is none.
  virtual bool DetectCollision(glm::vec3 from, glm::vec3 to, Engine::CastHit& hit) = 0;
  /// Every hit from `from` to `to` into the hit cache; the number found.
  virtual int DetectCollisions(glm::vec3 from, glm::vec3 to, std::span<Engine::CastHit> hits) = 0;
  /// Unit direction from `from` to `to`, zero for a step of 1e-5 or less.
  static glm::vec3 Direction(glm::vec3 from, glm::vec3 to);

  Engine::LayerMask _detectionMask = ~0u;
  Engine::TriggerMode _triggerInteraction = Engine::TriggerMode::Default;
  float _maxDistance = 50.0f;
  float _bulletRadius = 0.5f;
  Engine::PhysicsSystem* _physics = nullptr;  // not owned; outlives the scene

 private:
  Engine::Task<> BeginListening(Engine::CancellationToken token);
  /// Sizes the buffer from the projectile's top speed and puts the first position in.
  void Seed(glm::vec3 start);
  void HandlePosition(glm::vec3 position);
  void Report(const Engine::CastHit& hit);

  float _approximateSizeMultiplier = 1.0f;
  bool _multiDetection = false;
  int _bufferSize = 1;
  std::vector<glm::vec3> _positionsBuffer;
  std::vector<Engine::ColliderHandle> _reported;  // colliders hit in this flight
  std::vector<Engine::CastHit> _hitCache = std::vector<Engine::CastHit>(kHitCacheSize);
  Projectile* _projectile = nullptr;
  std::shared_ptr<MovePositionAttribute> _movePositionAttribute;
  Engine::SubscriptionToken _positionToken{};
  Engine::ScopedCancellation _cancellation;
  Engine::Event<const Engine::CastHit&> _onCollisionDetected;
};

}  // namespace Implementations::Combat
