#pragma once

// A unit with every attribute the unit states and enemy controllers read, a combat
// target it can aim at and a device it can hold, in a running scene.

#include <glm/vec3.hpp>

#include <memory>

#include "AIStateMachine/Specifics/StateMachine.h"
#include "Combat/Specifics/Attributes/DeviceAttribute.h"
#include "Combat/Specifics/Attributes/GameplayReferences.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/ComponentHandle.h"
#include "Fundamentals/Specifics/Components/AttributableSceneObject.h"
#include "Support/RecordingDevice.h"
#include "Support/SceneBuilders.h"
#include "Vocabulary/Attributes/CombatTargetAttribute.h"
#include "Vocabulary/Attributes/GameplayMarkers.h"
#include "Vocabulary/Attributes/GameplayNumbers.h"
#include "Vocabulary/Attributes/GameplayPositions.h"
#include "Vocabulary/Attributes/MovementSpeedAttribute.h"
#include "Vocabulary/Interfaces/ICombatTarget.h"
#include "Vocabulary/Tags/GameplayTags.h"

namespace TestSupport {

/// A combat target standing where its object stands, with a settable radius.
class TestCombatTarget final : public Engine::Component, public Implementations::Combat::ICombatTarget {
 public:
  Engine::Transform* Transform() const override { return &GetTransform(); }
  glm::vec3 CenterPosition() const override;
  float Radius() const override { return radius; }

  float radius = 0.0f;  ///< metres
};

/// Ticks a state machine in the update and the fixed step, as a controller does.
class StateMachineDriver final : public Engine::Component {
 public:
  void Update() override { machine.LogicUpdate(); }
  void FixedUpdate() override { machine.PhysicsUpdate(); }

  Implementations::AI::StateMachine machine;
};

/// The unit stands at the origin facing +z. Rotation speed 90 (degrees per second for
/// the fixed-rotation attack), movement speed 3.5, dash speed 12, no dashes left.
struct UnitStateWorld {
  UnitStateWorld();

  /// Aims the unit at the target standing at `position` with body radius `radius`.
  void AimAt(glm::vec3 position, float radius = 0.0f);
  /// Clears the combat target.
  void ClearTarget();
  /// Gives the unit the device as its current one.
  void Arm();
  /// True when the unit carries the marker T under `EffectsTag`.
  template <class T>
  bool Has() const {
    return unit.ContainAttribute<Implementations::Gameplay::EffectsTag, T>();
  }
  /// True when the device carries the marker T under `EffectsTag`.
  template <class T>
  bool DeviceHas() const {
    return device.ContainAttribute<Implementations::Gameplay::EffectsTag, T>();
  }

  SceneWorld world;
  Engine::GameObject& object = world.Make("Unit");
  Implementations::Fundamentals::AttributableSceneObject& unit =
      object.AddComponent<Implementations::Fundamentals::AttributableSceneObject>();
  Engine::Transform& transform = object.GetTransform();
  Engine::GameObject& targetObject = world.Make("Target");
  TestCombatTarget& target = targetObject.AddComponent<TestCombatTarget>();
  Engine::GameObject& deviceObject = world.Make("Device");
  RecordingDevice& device = deviceObject.AddComponent<RecordingDevice>();

  std::shared_ptr<Implementations::Combat::CombatTargetAttribute> combatTarget;
  std::shared_ptr<Implementations::Combat::MovePositionAttribute> movePosition;
  std::shared_ptr<Implementations::Combat::MoveTargetPositionAttribute> moveTarget;
  std::shared_ptr<Implementations::Combat::DashTargetPositionAttribute> dashTarget;
  std::shared_ptr<Implementations::Combat::DashZonePositionAttribute> dashZone;
  std::shared_ptr<Implementations::Combat::DeviceAttribute> deviceAttribute;
  std::shared_ptr<Implementations::Combat::MainDeviceAttribute> mainDevice;
  std::shared_ptr<Implementations::Combat::RotationSpeedAttribute> rotationSpeed;
  std::shared_ptr<Implementations::Combat::MovementSpeedAttribute> movementSpeed;
  std::shared_ptr<Implementations::Combat::DashSpeedAttribute> dashSpeed;
  std::shared_ptr<Implementations::Combat::DashesLeftAttribute> dashesLeft;
  std::shared_ptr<Implementations::Combat::AttackDistanceAttribute> attackDistance;
};

}  // namespace TestSupport
