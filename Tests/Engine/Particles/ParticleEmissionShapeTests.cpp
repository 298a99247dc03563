/*
 * Samples emission shapes by seed and checks that the points lie on the surface of the solid and
 * reach all its sides. Each solid comes with its own distance function, written separately from
 * the sampling code, which is 0 on the surface. Shapes without a solid or a frame are checked to
 * report that they are not on a surface.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include <glm/geometric.hpp>

#include "Engine/Particles/ParticleEmissionShape.h"

using Engine::ParticleEmissionShape;
using Kind = ParticleEmissionShape::Kind;

namespace {

// How far a point lies from the solid's surface (0 on it), for each solid.
struct SurfaceCase {
  std::string name;
  Kind kind;
  glm::vec3 size;
  std::function<float(glm::vec3)> distance;
};

// Works for a box centred on the origin. With half-sizes (1, 0.5, 2) the point (1, 0.2, -1) gives
// d = (0, -0.3, -1) and so distance 0.
float BoxDistance(glm::vec3 p, glm::vec3 half) {
  const glm::vec3 d = glm::abs(p) - half;  // every axis at most 0 within the box, one of them 0 on a face
  // Without this, a point outside the box but in the plane of a face would pass: (1, 3, 0) gives d
  // = (0, 2.5, -2), whose smallest size is 0. The 1.0 is just a value far above the tolerance.
  if (std::max({d.x, d.y, d.z}) > 1e-4f) return 1.0f;
  return std::min({std::abs(d.x), std::abs(d.y), std::abs(d.z)});
}

// Measures from the nearest point on the straight middle part of the axis, which covers side and
// round ends alike. For radius 0.3 and straight length 1.2 the tip at y = 0.9 clamps to 0.6,
// leaving 0.3 - 0.3 = 0.
float CapsuleDistance(glm::vec3 p, float radius, float straight) {
  const float y = std::clamp(p.y, -straight / 2, straight / 2);
  return std::abs(glm::length(p - glm::vec3(0, y, 0)) - radius);
}

}  // namespace

TEST(ParticleEmissionShape, PointsLieOnTheSolidsSurfaceAndSpreadOverIt) {
  const SurfaceCase cases[] = {
      {"box", Kind::Box, {2, 1, 4}, [](glm::vec3 p) { return BoxDistance(p, {1, 0.5f, 2}); }},
      {"sphere", Kind::Sphere, {2, 2, 2}, [](glm::vec3 p) { return std::abs(glm::length(p) - 1.0f); }},
      {"capsule", Kind::Capsule, {0.6f, 1.8f, 0.6f}, [](glm::vec3 p) { return CapsuleDistance(p, 0.3f, 1.2f); }},
      {"cylinder", Kind::Cylinder, {1, 2, 1},
       [](glm::vec3 p) {
         const float side = std::abs(std::hypot(p.x, p.z) - 0.5f);
         const float cap = std::abs(std::abs(p.y) - 1.0f);
         // A point must be within both the radius and the height before its nearer surface counts,
         // for the same reason as in the box.
         return std::hypot(p.x, p.z) <= 0.5f + 1e-4f && std::abs(p.y) <= 1.0f + 1e-4f ? std::min(side, cap) : 1.0f;
       }},
  };
  for (const SurfaceCase& c : cases) {
    SCOPED_TRACE(c.name);
    const ParticleEmissionShape shape{c.kind, c.size, {}};
    // Starts inside out, so the first point replaces both corners.
    glm::vec3 low(1e9f), high(-1e9f);
    for (std::uint32_t seed = 0; seed < 400; ++seed) {
      const glm::vec3 p = shape.LocalSurfacePoint(seed);
      ASSERT_LT(c.distance(p), 1e-4f) << "seed " << seed << " gives (" << p.x << ", " << p.y << ", " << p.z << ")";
      EXPECT_EQ(p, shape.LocalSurfacePoint(seed)) << "the same seed, the same point";
      low = glm::min(low, p);
      high = glm::max(high, p);
    }
    // Four hundred points reach close to every side of the solid.
    EXPECT_LT(glm::length(low + c.size * 0.5f), 0.25f * glm::length(c.size));
    // Compares the corner of the points' bounds with that of the solid's, allowing a quarter of
    // the diagonal. Points crowded on one side would leave the opposite corner too far away.
    EXPECT_LT(glm::length(high - c.size * 0.5f), 0.25f * glm::length(c.size));
  }
}

TEST(ParticleEmissionShape, APointOrAMissingFrameBirthsAtTheSystem) {
  EXPECT_EQ(ParticleEmissionShape{}.LocalSurfacePoint(7), glm::vec3(0.0f));
  EXPECT_FALSE(ParticleEmissionShape{}.IsOnSurface());
  // The extra parentheses keep the macro from splitting its argument at the commas inside the
  // braces.
  EXPECT_FALSE((ParticleEmissionShape{Kind::Box, {1, 1, 1}, {}}.IsOnSurface())) << "a box without a frame";
}
