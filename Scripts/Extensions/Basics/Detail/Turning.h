#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

/// The rotation maths behind the transform turning helpers, free of scene objects.
/// Left-handed: a look along +Z with up +Y is the identity.
namespace Implementations::Extensions::Detail {

/// Squared length below which a direction counts as none.
inline constexpr float kMinSqrDirection = 9.99999944e-11f;

/// Unit vector of v, or zero when its length is 1e-5 or less.
glm::vec3 NormalizedOrZero(glm::vec3 v);

/// The rotation whose forward (+Z) is `direction` and whose up leans to `up`. When the two are
/// parallel the shortest turn from +Z to `direction` is used; `direction` must not be zero.
glm::quat LookRotation(glm::vec3 direction, glm::vec3 up);

/// Angle in degrees between two rotations; 0 when they are (nearly) equal.
float AngleDegrees(glm::quat a, glm::quat b);

/// Turns `from` towards `to` by at most `maxDegrees`; returns `to` when already there.
glm::quat RotateTowards(glm::quat from, glm::quat to, float maxDegrees);

/// Normalised linear interpolation along the shorter way, `t` clamped to [0, 1].
glm::quat Nlerp(glm::quat from, glm::quat to, float t);

}  // namespace Implementations::Extensions::Detail
