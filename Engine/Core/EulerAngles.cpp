#include "Engine/Core/EulerAngles.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/mat3x3.hpp>

namespace Engine {
namespace {

float Wrap360(float degrees) {
  float wrapped = std::fmod(degrees, 360.0f);
  if (wrapped < 0.0f) wrapped += 360.0f;
  // fmod of a tiny negative value can round up to exactly 360; -0 becomes 0.
  return (wrapped >= 360.0f || wrapped == 0.0f) ? 0.0f : wrapped;
}

}  // namespace

glm::quat EulerAngles::ToRotation(glm::vec3 degrees) {
  const glm::vec3 r = glm::radians(degrees);
  const glm::quat x = glm::angleAxis(r.x, glm::vec3(1.0f, 0.0f, 0.0f));
  const glm::quat y = glm::angleAxis(r.y, glm::vec3(0.0f, 1.0f, 0.0f));
  const glm::quat z = glm::angleAxis(r.z, glm::vec3(0.0f, 0.0f, 1.0f));
  return glm::normalize(y * x * z);
}

glm::vec3 EulerAngles::FromRotation(glm::quat rotation) {
  // With R = Ry * Rx * Rz: R[1][2] = -sin(x), row 1 gives z, column 2 gives y.
  // glm matrices are indexed [column][row].
  const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
  const float sinX = std::clamp(-m[2][1], -1.0f, 1.0f);
  float x = std::asin(sinX);
  float y = 0.0f;
  float z = 0.0f;
  if (std::abs(sinX) < 0.99999f) {
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    // Gimbal lock: only y + z or y - z is defined; put it all in y.
    y = std::atan2(-m[0][2], m[0][0]);
  }
  return {Wrap360(glm::degrees(x)), Wrap360(glm::degrees(y)), Wrap360(glm::degrees(z))};
}

}  // namespace Engine
