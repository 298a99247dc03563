/*
 * Turns a direction into an orientation and steps one orientation towards another by a limited
 * angle.
 */
#include "Turrets/Basics/TurretMath.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtx/quaternion.hpp>

namespace Implementations::Turrets {

glm::quat LookRotation(glm::vec3 direction) {
  const float length = glm::length(direction);
  if (length <= 1e-5f) return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
  const glm::vec3 forward = direction / length;
  const glm::vec3 up(0.0f, 1.0f, 0.0f);
  if (glm::length(glm::cross(forward, up)) <= 1e-6f) return glm::rotation(glm::vec3(0.0f, 0.0f, 1.0f), forward);
  return glm::quatLookAtLH(forward, up);
}

glm::quat RotateTowards(glm::quat current, glm::quat desired, float maxDegrees) {
  // The absolute value picks the shorter arc, as q and -q are one rotation; the cap keeps acos in
  // range.
  const float dot = std::min(std::abs(glm::dot(current, desired)), 1.0f);
  const float angle = glm::degrees(2.0f * std::acos(dot));
  if (dot > 0.999999f || angle == 0.0f) return desired;
  // With 90 degrees to go and a limit of 30, slerp covers 1/3 of the way.
  return glm::slerp(current, desired, std::min(1.0f, std::max(0.0f, maxDegrees) / angle));
}

}  // namespace Implementations::Turrets
