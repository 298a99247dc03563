/*
 * Turns target positions and random offsets into ground aim points. No function here keeps state;
 * the random point is drawn from the engine's global source, and its z <= 0 result has the form
 * MineScatter takes.
 */
#include "Skills/Basics/SkillAimPoints.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "Engine/Core/Random.h"

namespace Implementations::Skills {

float SkillAimPoints::BarbellLaneX(float x, std::optional<float> previousX, glm::vec2 xLimits) {
  x = std::clamp(x, xLimits.x, xLimits.y);
  if (previousX && std::fabs(x - *previousX) < kBarbellSpacing) {
    // A lane equal to the previous one goes to the lower side: with limits -5 to 5, previous 0 and
    // x = 1 give -4.5.
    x = x < *previousX ? *previousX + kBarbellJump : *previousX - kBarbellJump;
    x = std::clamp(x, xLimits.x, xLimits.y);
  }
  return x;
}

float SkillAimPoints::ShiftedZ(float z, float offsetZ, float minZ) { return std::max(z + offsetZ, minZ); }

glm::vec2 SkillAimPoints::MineScatter(glm::vec3 unitSpherePoint, float randomOffset) {
  return {unitSpherePoint.x * randomOffset, std::min(unitSpherePoint.z, 0.0f) * randomOffset};
}

glm::vec3 SkillAimPoints::RandomBackwardPointInUnitSphere() {
  // Rejection sampling of the cube; the half with z > 0 is mirrored rather than drawn again.
  for (;;) {
    const glm::vec3 point(Engine::Random::Range(-1.0f, 1.0f), Engine::Random::Range(-1.0f, 1.0f),
                          Engine::Random::Range(-1.0f, 1.0f));
    // Dropping points outside the sphere keeps the result uniform; about 52% of the cube's points
    // pass.
    if (glm::dot(point, point) > 1.0f) continue;
    return {point.x, point.y, -std::fabs(point.z)};
  }
}

}  // namespace Implementations::Skills
