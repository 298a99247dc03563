#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <string_view>

#include "Engine/Core/Registered.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/ComponentHandle.h"

namespace Engine {

class RigidBody;

/// Joins the rigid body of its object to another body (or to the world): the
/// anchor holds them together and the rotation of this body relative to the
/// other stays within the limits, about the joint's axes (see `JointDef`). The
/// joint is made as soon as both bodies exist, at their poses then, and again if
/// a body is rebuilt. Content: "_connectedBody" (a reference; null for the
/// world), "_anchor" (metres, in the object's frame), "_axes" (rotation of the
/// joint's axes in the object's frame), "_lowerDegrees", "_upperDegrees",
/// "_enableCollision".
class Joint : public Engine::Registered<Joint, Component> {
 public:
  static constexpr std::string_view kTypeName = "Engine.Joint, Engine";

  ~Joint() override;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  void SetConnectedBody(ComponentHandle<RigidBody> body);
  ComponentHandle<RigidBody> ConnectedBody() const { return _connectedBody; }
  /// Metres, in the object's frame; applies when the joint is next made.
  void SetAnchor(glm::vec3 anchor) { _anchor = anchor; }
  /// Degrees about the joint's X, Y and Z axes; applies when the joint is next made.
  void SetLimits(glm::vec3 lowerDegrees, glm::vec3 upperDegrees);
  /// The joint in the physics world; empty until both bodies exist.
  JointHandle PhysicsHandle() const { return _joint; }

  void Serialize(JsonArchive& archive) override;

 private:
  friend class PhysicsSystem;

  /// Makes the joint when both bodies are in the world and it has none.
  void TryCreate(PhysicsWorld& world);
  void DestroyInWorld();

  ComponentHandle<RigidBody> _connectedBody;
  glm::vec3 _anchor{0.0f};
  glm::quat _axes{1, 0, 0, 0};
  glm::vec3 _lowerDegrees{0.0f};
  glm::vec3 _upperDegrees{0.0f};
  bool _enableCollision = false;
  JointHandle _joint;
  bool _registered = false;
};

}  // namespace Engine
