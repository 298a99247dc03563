#pragma once

#include <cstdint>
#include <memory>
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
class IAttribute;
class IAttributable;
class ITag;
}  // namespace Implementations::Fundamentals

namespace Implementations::Combat {

class MoveDirectionAttribute;
class MovePositionAttribute;

/// Flies the projectile on its own object along its direction at its speed, one fixed
/// step at a time, optionally under gravity, until it has covered its range (then it
/// marks the projectile dead) or has died. Every new position goes through the
/// projectile's `MovePositionAttribute`, which moves the transform and drives the
/// collision detector.
class ProjectileMovementController : public Engine::Registered<ProjectileMovementController, Engine::Component>,
                                     public Engine::Injectable<ProjectileMovementController> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Combat.ProjectileMovementController, Game";

  /// Takes the physics whose gravity an engine-gravity flight falls under (9.81 m/s² down
  /// without it).
  void Construct(Engine::PhysicsSystem& physics) { _physics = &physics; }
  void SetPhysics(Engine::PhysicsSystem* physics) { _physics = physics; }

  void OnEnable() override;
  void OnDisable() override;

  /// Starts a flight at the next frame's early update: the built direction, normalised
  /// and times the speed, becomes the velocity. A new call supersedes a running flight
  /// (a ricochet re-aims this way); the distance flown keeps counting.
  void InitiateMovement();

  float TotalDistance() const { return _totalDistance; }
  void SetMaxDistance(float maxDistance, bool takeDistanceFromAttribute) {
    _maxDistance = maxDistance;
    _takeDistanceFromAttribute = takeDistanceFromAttribute;
  }
  void SetGravity(bool useGravity, bool isEngineGravity, glm::vec3 customGravity) {
    _useGravity = useGravity;
    _isEngineGravity = isEngineGravity;
    _customGravity = customGravity;
  }

  /// Reads or writes "_takeDistanceFromAttribute", "_maxDistance", "_useGravity",
  /// "_isCustomGravity" (set: the engine's gravity; clear: "_customGravity").
  void Serialize(Engine::JsonArchive& archive) override;

 protected:
  /// The flight loop of `flight`, one pass per fixed step until the range is covered,
  /// the projectile died or a newer flight began.
  virtual Engine::Task<> UpdateCycle(std::uint64_t flight);
  /// The acceleration of a step under gravity.
  glm::vec3 Gravity() const;
  /// The physics world's gravity, 9.81 m/s² down without physics.
  glm::vec3 EngineGravity() const;
  /// The projectile's attributes and the flight's shared state, for kinds.
  Fundamentals::IAttributable* _attributable = nullptr;
  std::shared_ptr<MoveDirectionAttribute> _moveDirectionAttribute;
  std::shared_ptr<MovePositionAttribute> _movePositionAttribute;
  Engine::ScopedCancellation _cancellation;
  std::uint64_t _flight = 0;  // the running flight; a new one ends the previous loop
  float _maxDistance = 50.0f;
  bool _takeDistanceFromAttribute = false;
  bool _useGravity = false;
  bool _isEngineGravity = false;
  glm::vec3 _customGravity{0.0f};
  Engine::PhysicsSystem* _physics = nullptr;  // not owned; outlives the scene
  float _totalDistance = 0.0f;
  bool _isDead = false;

  /// True while `flight` is the running flight of a live, enabled projectile.
  bool Flying(std::uint64_t flight) const;
  /// Marks the projectile dead once.
  void Kill();
  /// Writes a new position when it differs from the current one and, with `rotate`, turns along `velocity`.
  void MoveTo(glm::vec3 position, glm::vec3 velocity, bool rotate = true);

 private:
  Engine::Task<> Fly(std::uint64_t flight);
  void HandleAttributeAdding(const std::shared_ptr<Fundamentals::ITag>& tag,
                             const std::shared_ptr<Fundamentals::IAttribute>& attribute);

  Engine::SubscriptionToken _addedToken{};
  Engine::SubscriptionToken _positionToken{};
};

}  // namespace Implementations::Combat
