#pragma once

#include <glm/vec3.hpp>
#include <string_view>

#include "Engine/Core/Registered.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Scene/Component.h"

namespace Engine {

/// Makes the collider on the same object a rigid body. A dynamic body is moved by
/// the simulation, which writes its pose to the object after every fixed step;
/// moving the object in code teleports it. A kinematic body follows its object
/// and pushes dynamic bodies. Disabling the component leaves the collider static.
///
/// Content: "_mass" (kilograms), "_isKinematic", "_useGravity", "_linearDamping"
/// and "_angularDamping" (fractions of velocity lost per second).
class RigidBody : public Engine::Registered<RigidBody, Component> {
 public:
  static constexpr std::string_view kTypeName = "Engine.RigidBody, Engine";

  ~RigidBody() override;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  float Mass() const { return _mass; }
  /// Kilograms, above 0.
  void SetMass(float massKilograms);
  bool IsKinematic() const { return _isKinematic; }
  /// Switches between following the object and being simulated; a body made dynamic starts from rest.
  void SetKinematic(bool kinematic);
  bool UseGravity() const { return _useGravity; }
  void SetUseGravity(bool useGravity);

  /// Metres per second; zero while not in a world.
  glm::vec3 Velocity() const;
  void SetVelocity(glm::vec3 velocity);
  /// Degrees per second about each world axis; zero while not in a world.
  glm::vec3 AngularVelocity() const;
  /// Adds an impulse in newton-seconds at the centre of mass; ignored while kinematic.
  void AddImpulse(glm::vec3 impulse);
  /// The world box around the body's collider, metres.
  Bounds GetBounds() const;
  /// The body in the physics world; empty while there is none.
  RigidBodyHandle PhysicsHandle() const { return _body; }

  void Serialize(JsonArchive& archive) override;

 private:
  friend class Collider;
  friend class PhysicsSystem;

  /// Creates the body when the object's collider is in the world.
  void Attach();
  void Detach();

  float _mass = 1.0f;
  bool _isKinematic = false;
  bool _useGravity = true;
  float _linearDamping = 0.0f;
  float _angularDamping = 0.05f;
  RigidBodyHandle _body;
  bool _registered = false;
};

}  // namespace Engine
