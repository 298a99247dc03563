#pragma once

#include <glm/vec3.hpp>

#include <memory>

#include "Engine/Navigation/NavAgentHandle.h"
#include "Engine/Navigation/NavMesh.h"

namespace Engine {

/// How to create a navigation agent.
struct NavAgentDef {
  glm::vec3 position{0.0f};    ///< metres; the agent is placed on the nearest mesh point close by
  float radius = 0.5f;         ///< metres
  float height = 2.0f;         ///< metres
  float speed = 3.5f;          ///< metres per second, the most the agent walks
  float acceleration = 8.0f;   ///< metres per second squared
  int avoidancePriority = 50;  ///< 0 (others make way) to 99 (makes way for everyone)
  AreaMask areaMask = kAllAreas;
  bool enabled = true;
};

/// Agents walking one navigation mesh over DetourCrowd: path finding, steering
/// and local avoidance, advanced by `Update`. Main thread only; the mesh must
/// outlive the crowd.
///
/// Avoidance priority: Detour has none. It is mapped onto the agent's separation
/// weight, how strongly it steers away from its neighbours: priority 0 never moves
/// aside, 99 moves aside the most. Detour's velocity-obstacle avoidance and its
/// overlap resolution stay symmetric, so priority only shapes the flow of a crowd.
class Crowd {
 public:
  /// A crowd with room for `initialAgents` agents no wider than `maxAgentRadius` metres; a full
  /// crowd doubles its room when one more joins, and the agents in it walk on as they were.
  explicit Crowd(const NavMesh& mesh, int initialAgents = 512, float maxAgentRadius = 1.0f);
  ~Crowd();
  Crowd(const Crowd&) = delete;
  Crowd& operator=(const Crowd&) = delete;

  /// Adds an agent. Only when no room can be made (out of memory) it stays disabled, with an error.
  NavAgentHandle CreateAgent(const NavAgentDef& def);
  /// Removes the agent; its handle becomes invalid.
  void DestroyAgent(NavAgentHandle agent);
  bool IsValid(NavAgentHandle agent) const;

  /// A disabled agent stands still, out of the crowd, and keeps its settings; enabling places it again
  /// where it was and resumes its destination.
  void SetEnabled(NavAgentHandle agent, bool enabled);
  bool IsEnabled(NavAgentHandle agent) const;
  /// True while the agent is enabled and stands on the mesh; an agent off the mesh does not move.
  bool IsOnNavMesh(NavAgentHandle agent) const;

  /// Metres, on the mesh surface while on the mesh.
  glm::vec3 Position(NavAgentHandle agent) const;
  /// Puts the agent at a position (its path is planned again from there); off the mesh if none is close.
  void Warp(NavAgentHandle agent, glm::vec3 position);

  /// Metres per second.
  void SetSpeed(NavAgentHandle agent, float metresPerSecond);
  float Speed(NavAgentHandle agent) const;
  /// The current velocity in metres per second.
  glm::vec3 Velocity(NavAgentHandle agent) const;
  /// Overrides the current velocity (zero brings it to rest at once); steering goes on from it.
  void SetVelocity(NavAgentHandle agent, glm::vec3 velocity);

  /// Heads for the mesh point nearest `target` (within 5 m); clears the stopped flag. False, and nothing
  /// changed, when the agent is disabled or off the mesh or no mesh point is that close. The point it
  /// already heads for keeps the path it has, so asking every frame plans nothing again.
  bool SetDestination(NavAgentHandle agent, glm::vec3 target);
  /// The destination on the mesh; meaningful while `HasPath`.
  glm::vec3 Destination(NavAgentHandle agent) const;
  /// True from `SetDestination` until `ClearPath`.
  bool HasPath(NavAgentHandle agent) const;
  /// Forgets the destination; the agent slows to a halt.
  void ClearPath(NavAgentHandle agent);
  /// A stopped agent keeps its destination but stops heading for it; resuming heads for it again.
  void SetStopped(NavAgentHandle agent, bool stopped);
  bool IsStopped(NavAgentHandle agent) const;

  /// Moves the agent by `offset` metres at once, sliding along the mesh where a wall is in the way.
  /// False when it is disabled or off the mesh.
  bool Move(NavAgentHandle agent, glm::vec3 offset);

  /// The area types the agent may walk (paths, sampling and moves).
  void SetAreaMask(NavAgentHandle agent, AreaMask areas);
  AreaMask GetAreaMask(NavAgentHandle agent) const;
  /// See the class comment; clamped to 0–99.
  void SetAvoidancePriority(NavAgentHandle agent, int priority);
  int AvoidancePriority(NavAgentHandle agent) const;

  /// Advances every enabled agent by `seconds` (> 0).
  void Update(float seconds);

  /// Live agents, enabled or not.
  int AgentCount() const;
  const NavMesh& Mesh() const { return _mesh; }

 private:
  struct Impl;
  const NavMesh& _mesh;
  std::unique_ptr<Impl> _impl;
};

}  // namespace Engine
