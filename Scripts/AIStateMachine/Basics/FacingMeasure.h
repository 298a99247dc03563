#pragma once

#include <glm/vec3.hpp>

namespace Implementations::AI {

/// How far a unit looks away from an aim point, from 0 (straight ahead) to 180
/// (straight behind). The direction to the aim point is taken on the ground plane;
/// `forward` is used as it is. The measure is linear in the dot product, not an
/// angle: a tolerance of 10 accepts a dot product of 8/9 or more (about 27 degrees),
/// and an aim point straight above or below gives 90.
float FacingMeasure(glm::vec3 ownPosition, glm::vec3 forward, glm::vec3 aimPoint);

}  // namespace Implementations::AI
