#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace Engine {

/// The project's one Euler convention, in degrees: rotate about Z, then X, then
/// Y (yaw about Y outermost), so rotation = Y(y) * X(x) * Z(z). In left-handed
/// space (+Z forward) a positive y turns forward towards +X and a positive x
/// pitches forward down towards -Y. Transforms and the JSON codec both use it.
struct EulerAngles {
  /// The rotation of Euler angles in degrees.
  static glm::quat ToRotation(glm::vec3 degrees);
  /// Euler angles in degrees of a rotation, each in [0, 360); at a pitch of
  /// ±90 degrees the roll is folded into the yaw.
  static glm::vec3 FromRotation(glm::quat rotation);
};

}  // namespace Engine
