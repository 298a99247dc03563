#pragma once

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

#include "Engine/Curves/KeyframeCurve.h"
#include "Engine/Navigation/NavMeshAgent.h"
#include "Units/Specifics/Movement/Detail/VelocityDecay.h"

namespace Implementations::Units::Detail {

/// One frame of a direction mover. With a direction longer than 0 the velocity factor is
/// `smoothing` at the direction's length, and the agent moves by factor times `speed` times
/// `seconds` along what `heading(direction, length)` returns (a mover that turns the unit
/// turns it there); with none the factor decays. Returns the new factor.
template <class Heading>
float StepAlongDirection(Engine::NavMeshAgent& agent, const Engine::KeyframeCurve& smoothing, glm::vec3 direction,
                         float moveVelocity, float speed, float seconds, Heading&& heading) {
  const float length = glm::length(direction);
  if (length > 0.0f) {
    const glm::vec3 along = heading(direction, length);
    const float factor = smoothing.Evaluate(length);
    agent.Move(along * factor * speed * seconds);
    return factor;
  }
  return DecayMoveVelocity(moveVelocity, speed, seconds);
}

}  // namespace Implementations::Units::Detail
