/*
 * Turns a wanted position into one on the mesh, and reports an agent's motion to the animator and
 * the unit. The point mover samples as a move starts and reports after the frame's updates.
 */
#include "Units/Specifics/Movement/Detail/MoveTargetSampling.h"

#include <glm/geometric.hpp>

#include "Engine/Animation/Animator.h"
#include "Engine/Navigation/NavMeshAgent.h"
#include "Engine/Navigation/NavigationSystem.h"
#include "Fundamentals/Basics/IAttributable.h"
#include "Vocabulary/Attributes/GameplayMarkers.h"
#include "Vocabulary/Tags/GameplayTags.h"

namespace Implementations::Units::Detail {

namespace {
constexpr float kSampleRadii[] = {3.0f, 9.0f, 27.0f};  // metres, widened until a mesh point is found
}

MoveTargetSample SampleMoveTarget(const Engine::NavigationSystem* navigation, const Engine::NavMeshAgent& agent,
                                  glm::vec3 target) {
  if (navigation == nullptr) return {target, 0.0f};
  // The smallest radius goes first, so a near point ends the search early: with the closest mesh
  // point 5 metres off, the 3 metre search misses and the 9 metre one returns it with radius 9.
  for (const float radius : kSampleRadii) {
    Engine::NavMeshHit hit;
    if (navigation->SamplePosition(target, radius, agent.GetAreaMask(), hit)) return {hit.position, radius};
  }
  return {target, 0.0f};
}

void ReportAgentVelocity(const Engine::NavMeshAgent& agent, Engine::Animator* animator, float velocityModifier,
                         Fundamentals::IAttributable* unit) {
  const float speed = glm::length(agent.Velocity());
  if (animator != nullptr) animator->SetFloat("Velocity", speed * velocityModifier);
  ClearMoveEffectAtRest(agent, unit);
}

void ClearMoveEffectAtRest(const Engine::NavMeshAgent& agent, Fundamentals::IAttributable* unit) {
  // At rest means a speed of exactly 0, so a slow creep keeps the marker.
  if (unit == nullptr || glm::length(agent.Velocity()) > 0.0f) return;
  if (unit->ContainAttribute<Gameplay::EffectsTag, Combat::MoveEffectAttribute>())
    unit->RemoveAttribute<Gameplay::EffectsTag, Combat::MoveEffectAttribute>();
}

}  // namespace Implementations::Units::Detail
