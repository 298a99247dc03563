#pragma once

#include <memory>
#include <string_view>

#include <glm/vec3.hpp>

#include "Engine/Core/Event.h"
#include "Engine/Core/Registered.h"
#include "Engine/Scene/Component.h"
#include "Engine/Tasks/ScopedCancellation.h"
#include "Engine/Tasks/Task.h"

namespace Implementations::Fundamentals {
class IAttributable;
}  // namespace Implementations::Fundamentals

namespace Implementations::Combat {

class ICollisionDetector;

/// Throws the projectile on a shaped arc from its start to its end position: the
/// flight lasts the horizontal distance over the speed, and the path rises `_height`
/// above the straight line at mid-flight (a sine over the flight). It arrives, marking
/// `TargetReachedAttribute` where it stands, at the end of its time, on a hit of its
/// collision detector, or when it sinks below the override height. Frame-driven.
class ProjectileArcMovementController : public Engine::Registered<ProjectileArcMovementController, Engine::Component> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Combat.ProjectileArcMovementController, Game";

  void OnEnable() override;
  void OnDisable() override;

  void SetShape(float height, bool isOverrideY = false, float yOverride = 0.0f) {
    _height = height;
    _isOverrideY = isOverrideY;
    _yOverride = yOverride;
  }
  void SetScaling(bool enableScaling, float scaleMultiplier) {
    _enableScaling = enableScaling;
    _scaleMultiplier = scaleMultiplier;
  }
  float TimeToTarget() const { return _timeToTarget; }

  /// Reads or writes "_rotate", "_isOverrideY", "_yOverride", "_height", "_enableScaling"
  /// and "_scaleMultiplier".
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  Engine::Task<> Fly(Engine::CancellationToken token);

  Fundamentals::IAttributable* _attributable = nullptr;
  ICollisionDetector* _collisionDetector = nullptr;
  bool _rotate = false;
  bool _isOverrideY = false;
  float _yOverride = 0.0f;
  float _height = 0.0f;
  bool _enableScaling = false;
  float _scaleMultiplier = 1.0f;
  Engine::ScopedCancellation _cancellation;
  glm::vec3 _previousPosition{0.0f};
  float _timeElapsed = 0.0f;
  float _timeToTarget = 0.0f;
  bool _isCollided = false;
  bool _isDead = false;
  glm::vec3 _initialScale{1.0f};
  Engine::SubscriptionToken _addedToken{};
  Engine::SubscriptionToken _hitToken{};
};

}  // namespace Implementations::Combat
