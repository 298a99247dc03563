#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <optional>

namespace Implementations::Skills {

/// Where the ground-placed skills aim, in world metres.
class SkillAimPoints {
 public:
  /// Spacing under which a barbell lane is moved off the previous one.
  static constexpr float kBarbellSpacing = 3.0f;
  /// How far a too-close lane jumps past the previous one (1.5 spacings).
  static constexpr float kBarbellJump = 1.5f * kBarbellSpacing;

  /// The barbell lane for target x: clamped into `xLimits` (lowest, highest); within
  /// the spacing of `previousX` it jumps to the previous lane's far side and is clamped again.
  static float BarbellLaneX(float x, std::optional<float> previousX, glm::vec2 xLimits);
  /// `z` shifted by `offsetZ`, raised to `minZ` when lower.
  static float ShiftedZ(float z, float offsetZ, float minZ);
  /// The sideways and backward scatter (x, z) of a later mine from a point of the unit
  /// sphere with z <= 0, scaled by `randomOffset`.
  static glm::vec2 MineScatter(glm::vec3 unitSpherePoint, float randomOffset);
  /// A uniform point of the unit sphere with z <= 0, from the engine's global source.
  static glm::vec3 RandomBackwardPointInUnitSphere();
};

}  // namespace Implementations::Skills
