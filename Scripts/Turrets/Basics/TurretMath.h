#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace Implementations::Turrets {

/// The rotation whose forward (+Z) points along `direction`, with world up; straight up or
/// down, the shortest turn from +Z; a zero direction gives the identity.
glm::quat LookRotation(glm::vec3 direction);

/// Turns `current` towards `desired` by at most `maxDegrees`; rotations whose absolute
/// quaternion dot exceeds 0.999999 (or whose angle is 0) snap to `desired`.
glm::quat RotateTowards(glm::quat current, glm::quat desired, float maxDegrees);

}  // namespace Implementations::Turrets
