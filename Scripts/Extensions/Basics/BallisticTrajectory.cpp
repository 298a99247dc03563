/*
 * Computes launch velocities for projectiles, with y as the vertical axis and gravity given as a
 * positive downward pull. One pair of methods takes a fixed speed and returns up to two
 * velocities; the other takes a fixed horizontal speed and derives the gravity that bends the path
 * through a chosen height. For a moving target the first pair finds impact times with the quartic
 * solver, which builds on the cubic and quadratic ones, while the second needs just the quadratic.
 * Root slots without a real root hold NaN.
 */
#include "Extensions/Basics/BallisticTrajectory.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>

namespace Implementations::Extensions {

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr glm::vec3 kUp{0.0f, 1.0f, 0.0f};

// Unit vector of v, or zero when v is too short to have a direction.
glm::vec3 NormalizedOrZero(glm::vec3 v) {
  const float length = glm::length(v);
  return length > 1e-5f ? v / length : glm::vec3(0.0f);
}

glm::vec3 Horizontal(glm::vec3 v) { return {v.x, 0.0f, v.z}; }

}  // namespace

bool BallisticTrajectory::IsZero(double d) { return d > -1e-9 && d < 1e-9; }

// std::pow gives NaN for a negative base with a fractional exponent, so the sign is taken out
// first: -8 yields -2.
double BallisticTrajectory::GetCubicRoot(double value) {
  if (value > 0.0) return std::pow(value, 1.0 / 3.0);
  if (value < 0.0) return -std::pow(-value, 1.0 / 3.0);
  return 0.0;
}

// Finds the real roots of c0 x^2 + c1 x + c2; c0 must not be zero. With 1, -5, 6, p is -2.5 and
// disc 0.25, so s0 = 3 and s1 = 2. A repeated root is returned once and s1 stays NaN.
int BallisticTrajectory::SolveQuadric(double c0, double c1, double c2, double& s0, double& s1) {
  s0 = kNaN;
  s1 = kNaN;
  const double p = c1 / (2.0 * c0);
  const double disc = p * p - c2 / c0;
  if (IsZero(disc)) {
    s0 = -p;
    return 1;
  }
  if (disc < 0.0) return 0;
  const double root = std::sqrt(disc);
  s0 = root - p;
  s1 = -root - p;
  return 2;
}

int BallisticTrajectory::SolveCubic(double c0, double c1, double c2, double c3, double& s0, double& s1, double& s2) {
  std::array<double, 3> s{kNaN, kNaN, kNaN};
  int count = 0;

  // Normal form x^3 + A x^2 + B x + C, then x = y - A/3 removes the square term.
  const double a = c1 / c0;
  const double b = c2 / c0;
  const double c = c3 / c0;
  const double sqA = a * a;
  // p is a third of the linear coefficient and q half of the constant, so the reduced cubic reads
  // y^3 + 3 p y + 2 q = 0 and its discriminant is q^2 + p^3.
  const double p = (b - sqA / 3.0) / 3.0;
  const double q = (2.0 / 27.0 * a * sqA - a * b / 3.0 + c) / 2.0;
  const double cbP = p * p * p;
  const double disc = q * q + cbP;

  if (IsZero(disc)) {
    if (IsZero(q)) {
      s[count++] = 0.0;
    } else {
      const double u = GetCubicRoot(-q);
      s[count++] = 2.0 * u;
      s[count++] = -u;
    }
  } else if (disc < 0.0) {
    // Three real roots (casus irreducibilis). The clamp only absorbs rounding at the edge.
    const double phi = std::acos(std::clamp(-q / std::sqrt(-cbP), -1.0, 1.0)) / 3.0;
    // A negative disc forces p < 0, so the square roots here are real. For x^3 - 6x^2 + 11x - 6, p
    // = -1/3 and q = 0 give phi = 30 degrees and y = 1, 0, -1; subtracting the shift of -2 yields
    // 3, 2, 1.
    const double t = 2.0 * std::sqrt(-p);
    s[count++] = t * std::cos(phi);
    s[count++] = -t * std::cos(phi + std::numbers::pi / 3.0);
    s[count++] = -t * std::cos(phi - std::numbers::pi / 3.0);
  } else {
    const double root = std::sqrt(disc);
    s[count++] = GetCubicRoot(root - q) - GetCubicRoot(root + q);
  }

  const double shift = a / 3.0;
  for (int i = 0; i < count; ++i) s[i] -= shift;
  s0 = s[0];
  s1 = s[1];
  s2 = s[2];
  return count;
}

int BallisticTrajectory::SolveQuartic(double c0, double c1, double c2, double c3, double c4, double& s0, double& s1,
                                      double& s2, double& s3) {
  std::array<double, 4> s{kNaN, kNaN, kNaN, kNaN};
  s0 = s1 = s2 = s3 = kNaN;
  int count = 0;

  // Normal form x^4 + A x^3 + B x^2 + C x + D, then x = y - A/4 removes the cubic term.
  const double a = c1 / c0;
  const double b = c2 / c0;
  const double c = c3 / c0;
  const double d = c4 / c0;
  const double sqA = a * a;
  const double p = -3.0 / 8.0 * sqA + b;
  const double q = 1.0 / 8.0 * sqA * a - 1.0 / 2.0 * a * b + c;
  const double r = -3.0 / 256.0 * sqA * sqA + 1.0 / 16.0 * sqA * b - 1.0 / 4.0 * a * c + d;

  if (IsZero(r)) {
    // No constant term: y (y^3 + p y + q) = 0.
    double t0, t1, t2;
    count = SolveCubic(1.0, 0.0, p, q, t0, t1, t2);
    s[0] = t0;
    s[1] = t1;
    s[2] = t2;
    // The extra root goes right after the real ones, over a NaN slot if the cubic had fewer than
    // three.
    s[count++] = 0.0;
  } else {
    // One root of the resolvent cubic splits the quartic into two quadratics.
    double z, unused1, unused2;
    // A real cubic has at least one real root and SolveCubic puts one in its first slot, so the
    // count is not checked.
    SolveCubic(1.0, -1.0 / 2.0 * p, -r, 1.0 / 2.0 * r * p - 1.0 / 8.0 * q * q, z, unused1, unused2);

    // For y^4 - 5y^2 + 4, p = -5, q = 0, r = 4 and z = 2, so u = 0 and v = 9, whose root is 3. The
    // quadratics y^2 + 3y + 2 and y^2 - 3y + 2 then give -1, -2, 2, 1.
    double u = z * z - r;
    double v = 2.0 * z - p;
    if (IsZero(u))
      u = 0.0;
    else if (u > 0.0)
      u = std::sqrt(u);
    else
      return 0;
    if (IsZero(v))
      v = 0.0;
    else if (v > 0.0)
      v = std::sqrt(v);
    else
      return 0;

    double r0, r1;
    // The square roots dropped the signs of u and v. Multiplied out, the two quadratics have the
    // linear term 2uv, so v is negated when q is negative.
    int found = SolveQuadric(1.0, q < 0.0 ? -v : v, z - u, r0, r1);
    if (found > 0) s[count++] = r0;
    if (found > 1) s[count++] = r1;
    found = SolveQuadric(1.0, q < 0.0 ? v : -v, z + u, r0, r1);
    if (found > 0) s[count++] = r0;
    if (found > 1) s[count++] = r1;
  }

  const double shift = a / 4.0;
  for (int i = 0; i < count; ++i) s[i] -= shift;
  s0 = s[0];
  s1 = s[1];
  s2 = s[2];
  s3 = s[3];
  return count;
}

// Horizontal distance of a 45 degree shot until it falls to height zero. Speed 10 and gravity 10
// from height 0 give 10; gravity must not be zero.
float BallisticTrajectory::BallisticRange(float speed, float gravity, float initialHeight) {
  constexpr float cos45 = 0.70710677f;
  constexpr float sin45 = 0.70710677f;
  return (speed * cos45 / gravity) *
         (speed * sin45 + std::sqrt(speed * speed * sin45 * sin45 + 2.0f * gravity * initialHeight));
}

int BallisticTrajectory::SolveBallisticArc(glm::vec3 projPos, float projSpeed, glm::vec3 target, float gravity,
                                           glm::vec3& s0, glm::vec3& s1) {
  s0 = glm::vec3(0.0f);
  s1 = glm::vec3(0.0f);

  const glm::vec3 diff = target - projPos;
  const glm::vec3 diffXZ = Horizontal(diff);
  const float groundDist = glm::length(diffXZ);

  const float speed2 = projSpeed * projSpeed;
  const float speed4 = speed2 * speed2;
  const float y = diff.y;
  const float x = groundDist;
  const float gx = gravity * x;

  const float root = speed4 - gravity * (gravity * x * x + 2.0f * y * speed2);
  if (root < 0.0f) return 0;
  const float sqrtRoot = std::sqrt(root);

  // With speed 10, gravity 10 and a level target 8 away, root is 3600, so the angles are
  // atan(40/80), about 26.6 degrees, and atan(160/80), about 63.4. At 10 away root is 0 and both
  // arcs merge at 45 degrees.
  const float lowAngle = std::atan2(speed2 - sqrtRoot, gx);
  const float highAngle = std::atan2(speed2 + sqrtRoot, gx);
  const glm::vec3 groundDir = NormalizedOrZero(diffXZ);

  s0 = groundDir * std::cos(lowAngle) * projSpeed + kUp * std::sin(lowAngle) * projSpeed;
  if (lowAngle == highAngle) return 1;
  s1 = groundDir * std::cos(highAngle) * projSpeed + kUp * std::sin(highAngle) * projSpeed;
  return 2;
}

int BallisticTrajectory::SolveBallisticArc(glm::vec3 projPos, float projSpeed, glm::vec3 targetPos,
                                           glm::vec3 targetVelocity, float gravity, glm::vec3& s0, glm::vec3& s1) {
  s0 = glm::vec3(0.0f);
  s1 = glm::vec3(0.0f);

  const double dx = double(targetPos.x) - projPos.x;
  const double dy = double(targetPos.y) - projPos.y;
  const double dz = double(targetPos.z) - projPos.z;
  const double wx = targetVelocity.x;
  const double wy = targetVelocity.y;
  const double wz = targetVelocity.z;
  const double speed = projSpeed;
  // Subtracting l t^2 below adds half gravity t^2 to the climb, making up for the fall in flight.
  // Gravity must not be zero, because l * l is the quartic's leading coefficient.
  const double l = -0.5 * gravity;

  // The impact time solves |d + w t - g t^2 / 2|^2 = (speed t)^2.
  std::array<double, 4> times{};
  SolveQuartic(l * l, -2.0 * wy * l, wy * wy - 2.0 * dy * l - speed * speed + wx * wx + wz * wz,
               2.0 * dy * wy + 2.0 * dx * wx + 2.0 * dz * wz, dy * dy + dx * dx + dz * dz, times[0], times[1], times[2],
               times[3]);

  // NaN (an unset slot) sorts first; it is skipped below like any time not in the future.
  std::sort(times.begin(), times.end(), [](double lhs, double rhs) {
    // A plain < is no strict weak ordering once NaN is present, and std::sort requires one, so NaN
    // gets a fixed place.
    if (std::isnan(lhs)) return !std::isnan(rhs);
    if (std::isnan(rhs)) return false;
    return lhs < rhs;
  });

  std::array<glm::vec3*, 2> solutions{&s0, &s1};
  int taken = 0;
  for (double t : times) {
    if (taken == 2) break;
    if (std::isnan(t) || t <= 0.0) continue;
    *solutions[taken++] =
        glm::vec3(static_cast<float>((dx + wx * t) / t), static_cast<float>((dy + wy * t - l * t * t) / t),
                  static_cast<float>((dz + wz * t) / t));
  }
  return taken;
}

bool BallisticTrajectory::SolveBallisticArcLateral(glm::vec3 projPos, float lateralSpeed, glm::vec3 targetPos,
                                                   float maxHeight, glm::vec3& fireVelocity, float& gravity) {
  fireVelocity = glm::vec3(0.0f);
  gravity = std::numeric_limits<float>::quiet_NaN();
  // A flight that never moves sideways never arrives.
  if (!(lateralSpeed > 0.0f)) return false;

  const glm::vec3 diffXZ = Horizontal(targetPos - projPos);
  const float lateralDist = glm::length(diffXZ);
  if (lateralDist == 0.0f) return false;

  const float time = lateralDist / lateralSpeed;
  fireVelocity = NormalizedOrZero(diffXZ) * lateralSpeed;

  const float a = projPos.y;
  const float b = maxHeight;
  const float c = targetPos.y;
  // The height is a at launch, b at half time and c on arrival, which fixes both gravity and
  // vertical speed. With a = 0, b = 5, c = 0 and time 2, both come out as 10. b is the top of the
  // arc just when a equals c.
  gravity = -4.0f * (a - 2.0f * b + c) / (time * time);
  fireVelocity.y = -(3.0f * a - 4.0f * b + c) / time;
  return true;
}

bool BallisticTrajectory::SolveBallisticArcLateral(glm::vec3 projPos, float lateralSpeed, glm::vec3 target,
                                                   glm::vec3 targetVelocity, float maxHeightOffset,
                                                   glm::vec3& fireVelocity, float& gravity, glm::vec3& impactPoint) {
  fireVelocity = glm::vec3(0.0f);
  impactPoint = glm::vec3(0.0f);
  gravity = 0.0f;
  if (!(lateralSpeed > 0.0f)) return false;

  const glm::vec3 targetVelXZ = Horizontal(targetVelocity);
  const glm::vec3 diffXZ = Horizontal(target - projPos);

  // The horizontal meeting time solves |d + w t| = lateralSpeed * t.
  const float c0 = glm::dot(targetVelXZ, targetVelXZ) - lateralSpeed * lateralSpeed;
  const float c1 = 2.0f * glm::dot(diffXZ, targetVelXZ);
  const float c2 = glm::dot(diffXZ, diffXZ);
  double t0, t1;
  // A target 10 ahead moving away at 2, chased at 4, gives c0 = -12, c1 = 40, c2 = 100 and the
  // roots 5 and -5/3; they meet at time 5, 20 from the start.
  const int count = SolveQuadric(c0, c1, c2, t0, t1);

  const bool valid0 = count > 0 && t0 > 0.0;
  const bool valid1 = count > 1 && t1 > 0.0;
  float time;
  if (valid0 && valid1)
    time = std::min(static_cast<float>(t0), static_cast<float>(t1));
  else if (valid0)
    time = static_cast<float>(t0);
  else if (valid1)
    time = static_cast<float>(t1);
  else
    return false;

  impactPoint = target + targetVelocity * time;
  fireVelocity = NormalizedOrZero(Horizontal(impactPoint - projPos)) * lateralSpeed;

  const float a = projPos.y;
  const float c = impactPoint.y;
  // Measured from the higher end, a positive offset keeps b above both a and c, so gravity comes
  // out positive.
  const float b = std::max(a, c) + maxHeightOffset;
  gravity = -4.0f * (a - 2.0f * b + c) / (time * time);
  fireVelocity.y = -(3.0f * a - 4.0f * b + c) / time;
  return true;
}

}  // namespace Implementations::Extensions
