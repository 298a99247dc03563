#include "AIStateMachine/Basics/FacingMeasure.h"

#include <algorithm>

#include <glm/geometric.hpp>

namespace Implementations::AI {

float FacingMeasure(glm::vec3 ownPosition, glm::vec3 forward, glm::vec3 aimPoint) {
  glm::vec3 direction = aimPoint - ownPosition;
  direction.y = 0.0f;
  // Too short to have a direction: counts as none, which reads as side-on.
  const float length = glm::length(direction);
  direction = length > 0.00001f ? direction / length : glm::vec3(0.0f);
  const float facing = std::clamp((glm::dot(direction, forward) + 1.0f) * 0.5f, 0.0f, 1.0f);
  return 180.0f - 180.0f * facing;
}

}  // namespace Implementations::AI
