#pragma once

#include <glm/vec3.hpp>

namespace Engine {
class Animator;
class NavMeshAgent;
class NavigationSystem;
}  // namespace Engine

namespace Implementations::Fundamentals {
class IAttributable;
}

namespace Implementations::Units::Detail {

/// A move target snapped to the navigation mesh.
struct MoveTargetSample {
  glm::vec3 point{0.0f};  ///< the mesh point found, or the target itself when none was
  float radius = 0.0f;    ///< metres of the search that found it; 0 when none did
};

/// The mesh point nearest `target` within 3, then 9, then 27 metres, in the agent's
/// areas of `navigation`; the target unchanged when none of the three finds one (or there is
/// no mesh, or no navigation).
MoveTargetSample SampleMoveTarget(const Engine::NavigationSystem* navigation, const Engine::NavMeshAgent& agent,
                                  glm::vec3 target);

/// The movers' per-frame report: the agent's speed times `velocityModifier` as the
/// float "Velocity" (skipped without an animator), and the move marker taken off the
/// unit once the agent stands still.
void ReportAgentVelocity(const Engine::NavMeshAgent& agent, Engine::Animator* animator, float velocityModifier,
                         Fundamentals::IAttributable* unit);

/// Takes the move marker off the unit once the agent stands still.
void ClearMoveEffectAtRest(const Engine::NavMeshAgent& agent, Fundamentals::IAttributable* unit);

}  // namespace Implementations::Units::Detail
