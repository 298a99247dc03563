#include "Extensions/Basics/Detail/Turning.h"

#include <glm/geometric.hpp>
#include <glm/gtx/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace Implementations::Extensions::Detail {

glm::vec3 NormalizedOrZero(glm::vec3 v) {
  const float length = glm::length(v);
  return length > 1e-5f ? v / length : glm::vec3(0.0f);
}

glm::quat LookRotation(glm::vec3 direction, glm::vec3 up) {
  const glm::vec3 forward = glm::normalize(direction);
  const glm::vec3 right = glm::cross(up, forward);
  // A forward along the up vector leaves no side to build a frame from.
  if (glm::dot(right, right) < kMinSqrDirection) return glm::rotation(glm::vec3(0.0f, 0.0f, 1.0f), forward);
  return glm::quatLookAtLH(forward, up);
}

float AngleDegrees(glm::quat a, glm::quat b) {
  const float dot = std::min(std::abs(glm::dot(a, b)), 1.0f);
  return dot > 1.0f - 0.000001f ? 0.0f : glm::degrees(std::acos(dot) * 2.0f);
}

glm::quat RotateTowards(glm::quat from, glm::quat to, float maxDegrees) {
  const float angle = AngleDegrees(from, to);
  if (angle == 0.0f) return to;
  return glm::slerp(from, to, std::min(1.0f, maxDegrees / angle));
}

glm::quat Nlerp(glm::quat from, glm::quat to, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  // q and -q are the same rotation: blend towards the one on the near side.
  if (glm::dot(from, to) < 0.0f) to = -to;
  return glm::normalize(from * (1.0f - t) + to * t);
}

}  // namespace Implementations::Extensions::Detail
