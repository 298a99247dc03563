#pragma once

#include <glm/vec3.hpp>

namespace Implementations::Extensions {

/// Aiming maths for projectiles under constant gravity without drag.
///
/// Positions and velocities are world vectors with +Y up, in metres and metres per second;
/// "horizontal" means x and z with y set to 0. `gravity` is the magnitude of the downward
/// acceleration in m/s^2, a positive number (pass the negated y of a gravity vector).
/// Angles are radians. The polynomial solvers work in double precision and write NaN into
/// the root slots they do not fill; the arc solvers take and return floats. Stateless.
class BallisticTrajectory {
 public:
  /// True when -1e-9 < d < 1e-9.
  static bool IsZero(double d);
  /// The real cube root: value^(1/3) for positive values, -(-value)^(1/3) for negative ones.
  static double GetCubicRoot(double value);

  /// Real roots of c0*x^2 + c1*x + c2 = 0; returns 0, 1 or 2 (s0 = sqrt(disc) - p first).
  static int SolveQuadric(double c0, double c1, double c2, double& s0, double& s1);
  /// Real roots of c0*x^3 + c1*x^2 + c2*x + c3 = 0 by Cardano's formula; returns 0 to 3.
  static int SolveCubic(double c0, double c1, double c2, double c3, double& s0, double& s1, double& s2);
  /// Real roots of c0*x^4 + ... + c4 = 0 by Ferrari's method; returns 0 to 4.
  static int SolveQuartic(double c0, double c1, double c2, double c3, double c4, double& s0, double& s1, double& s2,
                          double& s3);

  /// Horizontal range in metres of a launch at 45 degrees from `initialHeight` metres above the
  /// landing plane. On level ground this is the greatest range for the speed.
  static float BallisticRange(float speed, float gravity, float initialHeight);

  /// Launch velocities of speed `projSpeed` that hit the fixed `target`. Returns 0, 1 or 2;
  /// `s0` is the low (flatter) arc and `s1` the high one; unused outputs are zero vectors.
  static int SolveBallisticArc(glm::vec3 projPos, float projSpeed, glm::vec3 target, float gravity, glm::vec3& s0,
                               glm::vec3& s1);
  /// Launch velocities of speed `projSpeed` that hit a target moving at a constant velocity.
  /// Returns 0, 1 or 2; `s0` has the earlier impact; unused outputs are zero vectors.
  static int SolveBallisticArc(glm::vec3 projPos, float projSpeed, glm::vec3 targetPos, glm::vec3 targetVelocity,
                               float gravity, glm::vec3& s0, glm::vec3& s1);

  /// Launch velocity and gravity (m/s^2, downward) for a flight at `lateralSpeed` m/s
  /// horizontally that passes the absolute height `maxHeight` halfway (its apex when start and
  /// target are level) and lands on `targetPos`. False (velocity zero, gravity NaN) when the
  /// target is straight above or below the start or `lateralSpeed` <= 0.
  static bool SolveBallisticArcLateral(glm::vec3 projPos, float lateralSpeed, glm::vec3 targetPos, float maxHeight,
                                       glm::vec3& fireVelocity, float& gravity);
  /// The same against a target moving at a constant velocity; halfway the arc passes
  /// `maxHeightOffset` above the higher of start and impact. False (outputs zero, gravity 0)
  /// when the target cannot be caught or `lateralSpeed` <= 0.
  static bool SolveBallisticArcLateral(glm::vec3 projPos, float lateralSpeed, glm::vec3 target,
                                       glm::vec3 targetVelocity, float maxHeightOffset, glm::vec3& fireVelocity,
                                       float& gravity, glm::vec3& impactPoint);
};

}  // namespace Implementations::Extensions
