#pragma once

#include <glm/vec3.hpp>
#include <string_view>

#include "Engine/Core/Registered.h"
#include "Engine/Navigation/NavAgentHandle.h"
#include "Engine/Navigation/NavMesh.h"
#include "Engine/Scene/Component.h"

namespace Engine {

class Crowd;

/// Walks its object over the navigation mesh: path finding to a destination,
/// steering round other agents, and moves by an offset along the surface. After
/// each crowd update it sets its object's position and turns it towards its
/// velocity. A disabled agent stands still and keeps its destination. Needs a
/// `NavigationSystem`; while there is no mesh it is off the mesh.
///
/// Content: "_speed" (m/s), "_acceleration" (m/s²), "_angularSpeed" (degrees per
/// second), "_radius", "_height" (metres), "_avoidancePriority" (0–99),
/// "_areaMask", "_updatePosition", "_updateRotation".
class NavMeshAgent : public Engine::Registered<NavMeshAgent, Component> {
 public:
  static constexpr std::string_view kTypeName = "Engine.NavMeshAgent, Engine";

  ~NavMeshAgent() override;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  /// Metres per second.
  float Speed() const { return _speed; }
  void SetSpeed(float metresPerSecond);
  /// Degrees per second the object turns towards its velocity.
  float AngularSpeed() const { return _angularSpeed; }
  void SetAngularSpeed(float degreesPerSecond) { _angularSpeed = degreesPerSecond; }
  /// 0 (others make way) to 99 (makes way for everyone); see `Crowd`.
  int AvoidancePriority() const { return _avoidancePriority; }
  void SetAvoidancePriority(int priority);
  AreaMask GetAreaMask() const { return _areaMask; }
  void SetAreaMask(AreaMask areas);

  /// True while enabled and standing on the mesh.
  bool IsOnNavMesh() const;
  /// Metres per second; zero off the mesh.
  glm::vec3 Velocity() const;
  /// Overrides the current velocity; zero brings the agent to rest at once.
  void SetVelocity(glm::vec3 velocity);
  /// Heads for the mesh point nearest `target` and clears the stop; false (nothing changed) off the mesh.
  bool SetDestination(glm::vec3 target);
  glm::vec3 Destination() const;
  bool HasPath() const;
  /// Forgets the destination.
  void ResetPath();
  /// A stopped agent keeps its destination but does not head for it.
  bool IsStopped() const;
  void SetStopped(bool stopped);
  /// Moves the agent and its object by `offset` metres now, sliding along walls; false off the mesh.
  bool Move(glm::vec3 offset);
  /// Puts the agent and its object at a position; false when no mesh point is close.
  bool Warp(glm::vec3 position);

  /// The agent in the current crowd; empty while there is none.
  NavAgentHandle Handle() const { return _agent; }

  void Serialize(JsonArchive& archive) override;

 private:
  friend class NavigationSystem;

  /// Joins the crowd at the object's position.
  void Place(Crowd& crowd);
  /// Before an update: an object moved by code takes its agent along.
  void FollowObject(Crowd& crowd);
  /// After an update: the object takes the agent's position and turns towards its velocity.
  void MoveObject(Crowd& crowd, float seconds);
  Crowd* CurrentCrowd() const;

  float _speed = 3.5f;
  float _acceleration = 8.0f;
  float _angularSpeed = 120.0f;
  float _radius = 0.5f;
  float _height = 2.0f;
  int _avoidancePriority = 50;
  AreaMask _areaMask = kAllAreas;
  bool _updatePosition = true;
  bool _updateRotation = true;
  NavAgentHandle _agent;
  glm::vec3 _writtenPosition{0.0f};
  bool _registered = false;
};

}  // namespace Engine
