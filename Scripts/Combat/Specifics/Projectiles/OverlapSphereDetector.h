#pragma once

#include <array>
#include <string_view>

#include "Engine/Core/Registered.h"
#include "Engine/Injection/Injectable.h"
#include "Engine/Physics/PhysicsSystem.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/ComponentHandle.h"
#include "Engine/Scene/Transform.h"

namespace Implementations::Combat {

/// Finds the colliders around a point on request (a landing skill projectile's splash): an
/// overlap sphere around "_transform" (this object's when unset) on "_detectionMask" with
/// "_triggerInteraction", into 30 slots allocated once.
class OverlapSphereDetector : public Engine::Registered<OverlapSphereDetector, Engine::Component>,
                              public Engine::Injectable<OverlapSphereDetector> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Combat.OverlapSphereDetector, Game";

  static constexpr int kCapacity = 30;
  using Results = std::array<Engine::ColliderHandle, kCapacity>;

  /// Takes the physics its overlaps run in.
  void Construct(Engine::PhysicsSystem& physics) { _physics = &physics; }
  void SetPhysics(Engine::PhysicsSystem* physics) { _physics = physics; }
  /// The physics it overlaps in; null before it is given one.
  Engine::PhysicsSystem* Physics() const { return _physics; }

  void Configure(Engine::LayerMask detectionMask, Engine::TriggerMode triggers, Engine::Transform* transform = nullptr) {
    _detectionMask = detectionMask;
    _triggerInteraction = triggers;
    _transform = Engine::ComponentHandle<Engine::Transform>(transform);
  }

  /// Clears every slot, then fills the first ones with the colliders overlapping a sphere of
  /// `radius` metres around the transform, nearest first; the slots after them stay empty, so
  /// callers stop at the first empty one. More than 30 are cut to 30. Nothing without physics.
  const Results& DetectCollision(float radius);

  /// Reads or writes "_transform" (reference), "_triggerInteraction" (0 default, 1 ignore,
  /// 2 collide) and "_detectionMask".
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  Engine::ComponentHandle<Engine::Transform> _transform;
  Engine::TriggerMode _triggerInteraction = Engine::TriggerMode::Default;
  Engine::LayerMask _detectionMask = ~0u;
  Results _colliders{};
  Engine::PhysicsSystem* _physics = nullptr;  // not owned; outlives the scene
};

}  // namespace Implementations::Combat
