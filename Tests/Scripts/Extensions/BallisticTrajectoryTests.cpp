#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <array>
#include <cmath>
#include <limits>
#include <vector>

#include "Extensions/Basics/BallisticTrajectory.h"

using namespace Implementations::Extensions;

namespace {

using BT = BallisticTrajectory;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Expects the slots to hold `expected` in order, NaN meaning "left unset".
template <std::size_t N>
void ExpectRoots(const std::array<double, N>& actual, const std::array<double, N>& expected) {
  for (std::size_t i = 0; i < N; ++i) {
    if (std::isnan(expected[i]))
      EXPECT_TRUE(std::isnan(actual[i])) << "slot " << i << " holds " << actual[i];
    else
      EXPECT_NEAR(actual[i], expected[i], 1e-9) << "slot " << i;
  }
}

// Steps a flight under constant downward gravity. Each step advances by the exact kinematics of
// constant acceleration, so only the sampling (not the formula under test) limits precision.
struct Flight {
  glm::dvec3 position;
  glm::dvec3 velocity;
  double gravity;

  void Step(double dt) {
    position += velocity * dt + glm::dvec3(0.0, -0.5 * gravity * dt * dt, 0.0);
    velocity.y -= gravity * dt;
  }
};

constexpr double kStep = 1e-4;

// Smallest distance between the flight and a point moving at constant velocity, within `seconds`.
double ClosestApproach(Flight flight, glm::dvec3 target, glm::dvec3 targetVelocity, double seconds,
                       double* atTime = nullptr) {
  double best = glm::length(flight.position - target);
  double bestTime = 0.0;
  for (double t = 0.0; t < seconds; t += kStep) {
    flight.Step(kStep);
    target += targetVelocity * kStep;
    const double distance = glm::length(flight.position - target);
    if (distance < best) {
      best = distance;
      bestTime = t + kStep;
    }
  }
  if (atTime) *atTime = bestTime;
  return best;
}

// Horizontal distance covered when the flight comes back down through the height it started at
// minus `drop`, interpolated between steps.
double RangeUntilDrop(Flight flight, double drop) {
  const glm::dvec3 start = flight.position;
  const double floor = start.y - drop;
  glm::dvec3 previous = flight.position;
  for (int i = 0; i < 10'000'000; ++i) {
    flight.Step(kStep);
    if (flight.velocity.y < 0.0 && flight.position.y <= floor) {
      const double f = (previous.y - floor) / (previous.y - flight.position.y);
      const glm::dvec3 landing = previous + (flight.position - previous) * f;
      return glm::length(glm::dvec2(landing.x - start.x, landing.z - start.z));
    }
    previous = flight.position;
  }
  return kNaN;
}

}  // namespace

TEST(BallisticTrajectory, ZeroTestIsStrictAndCubicRootKeepsTheSign) {
  EXPECT_TRUE(BT::IsZero(0.0));
  EXPECT_TRUE(BT::IsZero(9.9e-10));
  EXPECT_TRUE(BT::IsZero(-9.9e-10));
  EXPECT_FALSE(BT::IsZero(1e-9));
  EXPECT_FALSE(BT::IsZero(-1e-9));

  EXPECT_NEAR(BT::GetCubicRoot(27.0), 3.0, 1e-12);
  EXPECT_NEAR(BT::GetCubicRoot(-8.0), -2.0, 1e-12);
  EXPECT_EQ(BT::GetCubicRoot(0.0), 0.0);
}

TEST(BallisticTrajectory, QuadricRootsComeInTheirOrderAndUnsetSlotsAreNaN) {
  struct Case {
    std::array<double, 3> c;
    int count;
    std::array<double, 2> roots;
  };
  const Case cases[] = {
      {{1, -3, 2}, 2, {2, 1}},       // sqrt(disc) - p first
      {{2, -2, -4}, 2, {2, -1}},     // 2(x - 2)(x + 1): the leading coefficient divides out
      {{1, 2, 1}, 1, {-1, kNaN}},    // double root
      {{1, 0, 1}, 0, {kNaN, kNaN}},  // no real root
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.c[0] << "x^2 + " << c.c[1] << "x + " << c.c[2]);
    std::array<double, 2> s{};
    EXPECT_EQ(BT::SolveQuadric(c.c[0], c.c[1], c.c[2], s[0], s[1]), c.count);
    ExpectRoots(s, c.roots);
  }
}

TEST(BallisticTrajectory, CubicRootsComeInTheOrderOfEachBranch) {
  struct Case {
    std::array<double, 4> c;
    int count;
    std::array<double, 3> roots;
  };
  const Case cases[] = {
      {{1, -6, 11, -6}, 3, {3, 2, 1}},       // three real roots: t cos(phi) first
      {{2, -12, 22, -12}, 3, {3, 2, 1}},     // the same, scaled
      {{1, 0, -3, 2}, 2, {-2, 1, kNaN}},     // (x - 1)^2 (x + 2): disc 0, q != 0 gives 2u then -u
      {{1, -3, 3, -1}, 1, {1, kNaN, kNaN}},  // (x - 1)^3: disc 0 and q 0
      {{1, 0, 0, -8}, 1, {2, kNaN, kNaN}},   // one real root by Cardano's formula
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "cubic " << c.c[0] << " " << c.c[1] << " " << c.c[2] << " " << c.c[3]);
    std::array<double, 3> s{};
    EXPECT_EQ(BT::SolveCubic(c.c[0], c.c[1], c.c[2], c.c[3], s[0], s[1], s[2]), c.count);
    ExpectRoots(s, c.roots);
  }
}

TEST(BallisticTrajectory, QuarticRootsComeInTheOrderOfTheTwoQuadratics) {
  struct Case {
    std::array<double, 5> c;
    int count;
    std::array<double, 4> roots;
  };
  const Case cases[] = {
      // (x-1)(x-2)(x-3)(x-4): the first quadratic gives 2 and 1, the second 4 and 3.
      {{1, -10, 35, -50, 24}, 4, {2, 1, 4, 3}},
      // (x^2-1)(x^2-4): resolvent root z = 2, u = 0, v = 3; y^2+3y+2 then y^2-3y+2.
      {{1, 0, -5, 0, 4}, 4, {-1, -2, 2, 1}},
      // x^4 - x: no constant term, the cubic's root 1 then 0.
      {{1, 0, 0, -1, 0}, 2, {1, 0, kNaN, kNaN}},
      // x^4 + x^2 + 1 has no real root.
      {{1, 0, 1, 0, 1}, 0, {kNaN, kNaN, kNaN, kNaN}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "quartic " << c.c[0] << " " << c.c[1] << " " << c.c[2] << " " << c.c[3] << " "
                                    << c.c[4]);
    std::array<double, 4> s{};
    EXPECT_EQ(BT::SolveQuartic(c.c[0], c.c[1], c.c[2], c.c[3], c.c[4], s[0], s[1], s[2], s[3]), c.count);
    ExpectRoots(s, c.roots);
  }
}

TEST(BallisticTrajectory, RangeMatchesAFortyFiveDegreeFlight) {
  EXPECT_NEAR(BT::BallisticRange(10.0f, 9.81f, 0.0f), 10.19f, 0.01f);
  for (float height : {0.0f, 2.0f, 7.5f}) {
    SCOPED_TRACE(height);
    const double v = 12.0 * std::sqrt(0.5);
    const Flight flight{{0.0, height, 0.0}, {v, v, 0.0}, 9.81};
    EXPECT_NEAR(BT::BallisticRange(12.0f, 9.81f, height), RangeUntilDrop(flight, height), 1e-3);
  }
}

TEST(BallisticTrajectory, FixedTargetArcsHaveTheSpeedAndHitTheTarget) {
  struct Case {
    glm::vec3 start;
    glm::vec3 target;
    float speed;
    float gravity;
    int count;
  };
  const Case cases[] = {
      {{0, 0, 0}, {10, 0, 0}, 10.0f, 9.81f, 2},
      {{1, 2, 3}, {-4, 0.5f, 9}, 15.0f, 9.81f, 2},  // lower target, off both axes
      {{0, 0, 0}, {3, 6, -4}, 14.0f, 9.81f, 2},     // higher target
      {{0, 0, 0}, {0, 3, 0}, 10.0f, 9.81f, 1},      // straight above: both angles are 90 degrees
      {{0, 5, 0}, {0, 1, 0}, 10.0f, 9.81f, 2},      // straight below: down, then up and back
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "target " << c.target.x << "," << c.target.y << "," << c.target.z);
    glm::vec3 s[2];
    ASSERT_EQ(BT::SolveBallisticArc(c.start, c.speed, c.target, c.gravity, s[0], s[1]), c.count);
    for (int i = 0; i < c.count; ++i) {
      EXPECT_NEAR(glm::length(s[i]), c.speed, 1e-4f);
      const Flight flight{c.start, s[i], c.gravity};
      EXPECT_LT(ClosestApproach(flight, c.target, {}, 10.0), 2e-3) << "solution " << i;
    }
    if (c.count == 2) {
      EXPECT_LT(s[0].y, s[1].y) << "the low arc comes first";
    } else if (c.count == 1) {
      EXPECT_EQ(s[1], glm::vec3(0.0f));
    }
  }
}

TEST(BallisticTrajectory, FixedTargetExampleAndUnreachableTarget) {
  glm::vec3 s0, s1;
  ASSERT_EQ(BT::SolveBallisticArc({0, 0, 0}, 10.0f, {10, 0, 0}, 9.81f, s0, s1), 2);
  EXPECT_NEAR(std::atan2(s0.y, s0.x), 0.6878f, 1e-4f);
  EXPECT_NEAR(std::atan2(s1.y, s1.x), 0.8830f, 1e-4f);
  EXPECT_NEAR(s0.x, 7.727f, 1e-3f);
  EXPECT_NEAR(s0.y, 6.348f, 1e-3f);
  EXPECT_NEAR(s1.x, 6.348f, 1e-3f);
  EXPECT_NEAR(s1.y, 7.727f, 1e-3f);

  // A range of 10.19 does not reach 11.
  EXPECT_EQ(BT::SolveBallisticArc({0, 0, 0}, 10.0f, {11, 0, 0}, 9.81f, s0, s1), 0);
  EXPECT_EQ(s0, glm::vec3(0.0f));
  EXPECT_EQ(s1, glm::vec3(0.0f));
}

TEST(BallisticTrajectory, MovingTargetArcsMeetTheTargetEarlierImpactFirst) {
  struct Case {
    glm::vec3 start;
    glm::vec3 target;
    glm::vec3 velocity;
    float speed;
    int count;
  };
  const Case cases[] = {
      {{0, 0, 0}, {10, 0, 5}, {-1, 0, 2}, 15.0f, 2},
      {{0, 1, 0}, {-6, 0, 12}, {2, 1.5f, -3}, 18.0f, 2},  // the target also rises
      {{0, 0, 0}, {8, 0, 0}, {0, 0, 0}, 10.0f, 2},        // at rest: the fixed-target arcs
      {{0, 0, 0}, {5, 0, 0}, {20, 0, 0}, 10.0f, 0},       // flees faster than the projectile flies
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "target " << c.target.x << "," << c.target.y << "," << c.target.z);
    glm::vec3 s[2];
    ASSERT_EQ(BT::SolveBallisticArc(c.start, c.speed, c.target, c.velocity, 9.81f, s[0], s[1]), c.count);
    double impact[2] = {0.0, 0.0};
    for (int i = 0; i < c.count; ++i) {
      EXPECT_NEAR(glm::length(s[i]), c.speed, 1e-3f);
      const Flight flight{c.start, s[i], 9.81};
      EXPECT_LT(ClosestApproach(flight, c.target, c.velocity, 10.0, &impact[i]), 5e-3) << "solution " << i;
    }
    if (c.count == 2) {
      EXPECT_LT(impact[0], impact[1]);
    }
    for (int i = c.count; i < 2; ++i) EXPECT_EQ(s[i], glm::vec3(0.0f));
  }
}

TEST(BallisticTrajectory, LateralArcPassesTheHeightHalfwayAndLandsOnTheTarget) {
  struct Case {
    glm::vec3 start;
    glm::vec3 target;
    float lateralSpeed;
    float maxHeight;
  };
  const Case cases[] = {
      {{0, 0, 0}, {12, 0, 0}, 6.0f, 5.0f},
      {{1, 2, -1}, {-5, 0.5f, 7}, 4.0f, 6.0f},
      {{0, 3, 0}, {4, 6, 3}, 5.0f, 8.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "target " << c.target.x << "," << c.target.y << "," << c.target.z);
    glm::vec3 velocity;
    float gravity;
    ASSERT_TRUE(BT::SolveBallisticArcLateral(c.start, c.lateralSpeed, c.target, c.maxHeight, velocity, gravity));
    EXPECT_NEAR(glm::length(glm::vec2(velocity.x, velocity.z)), c.lateralSpeed, 1e-4f);

    // The arc passes the given height halfway through the flight and lands on the target.
    const double flightTime = glm::length(glm::vec2(c.target.x - c.start.x, c.target.z - c.start.z)) / c.lateralSpeed;
    Flight flight{c.start, velocity, gravity};
    const int steps = 2 * static_cast<int>(std::lround(flightTime / (2.0 * kStep)));  // even: a sample halfway
    const double dt = flightTime / steps;
    for (int i = 0; i < steps; ++i) {
      flight.Step(dt);
      if (i + 1 == steps / 2) {
        EXPECT_NEAR(flight.position.y, c.maxHeight, 1e-3) << "halfway";
      }
    }
    EXPECT_LT(glm::length(flight.position - glm::dvec3(c.target)), 2e-3);
  }

  // Equal heights with a peak 5 above them: gravity 40 / T^2 and vertical speed 20 / T.
  glm::vec3 velocity;
  float gravity;
  ASSERT_TRUE(BT::SolveBallisticArcLateral({0, 1, 0}, 4.0f, {0, 1, 10}, 6.0f, velocity, gravity));
  const float t = 10.0f / 4.0f;
  EXPECT_NEAR(gravity, 40.0f / (t * t), 1e-5f);
  EXPECT_NEAR(velocity.y, 20.0f / t, 1e-5f);
}

TEST(BallisticTrajectory, LateralArcRefusesAVerticalShotAndAZeroOrNegativeLateralSpeed) {
  struct Case {
    glm::vec3 target;
    float lateralSpeed;
  };
  const Case cases[] = {{{0, 5, 0}, 4.0f}, {{0, -3, 0}, 4.0f}, {{8, 0, 0}, 0.0f}, {{8, 0, 0}, -2.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "speed " << c.lateralSpeed << " target y " << c.target.y);
    glm::vec3 velocity{1.0f};
    float gravity = 1.0f;
    EXPECT_FALSE(BT::SolveBallisticArcLateral({0, 0, 0}, c.lateralSpeed, c.target, 10.0f, velocity, gravity));
    EXPECT_EQ(velocity, glm::vec3(0.0f));
    EXPECT_TRUE(std::isnan(gravity));

    if (c.lateralSpeed > 0.0f) continue;
    glm::vec3 impact{1.0f};
    velocity = glm::vec3(1.0f);
    gravity = 1.0f;
    EXPECT_FALSE(
        BT::SolveBallisticArcLateral({0, 0, 0}, c.lateralSpeed, c.target, {-1, 0, 0}, 2.0f, velocity, gravity, impact));
    EXPECT_EQ(velocity, glm::vec3(0.0f));
    EXPECT_EQ(impact, glm::vec3(0.0f));
    EXPECT_EQ(gravity, 0.0f);
  }
}

TEST(BallisticTrajectory, MovingLateralArcMeetsTheTargetAtTheImpactPoint) {
  struct Case {
    glm::vec3 start;
    glm::vec3 target;
    glm::vec3 velocity;
    float lateralSpeed;
    float offset;
  };
  const Case cases[] = {
      {{0, 0, 0}, {10, 0, 4}, {-1, 0, 1.5f}, 6.0f, 3.0f},
      {{2, 1, 0}, {-4, 3, 9}, {1, 0.5f, -2}, 7.0f, 2.0f},  // the target rises too
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "target " << c.target.x << "," << c.target.y << "," << c.target.z);
    glm::vec3 velocity, impact;
    float gravity;
    ASSERT_TRUE(BT::SolveBallisticArcLateral(c.start, c.lateralSpeed, c.target, c.velocity, c.offset, velocity, gravity,
                                             impact));
    EXPECT_NEAR(glm::length(glm::vec2(velocity.x, velocity.z)), c.lateralSpeed, 1e-4f);

    double meetTime = 0.0;
    const Flight flight{c.start, velocity, gravity};
    EXPECT_LT(ClosestApproach(flight, c.target, c.velocity, 10.0, &meetTime), 5e-3);
    const glm::vec3 expectedImpact = c.target + c.velocity * static_cast<float>(meetTime);
    EXPECT_LT(glm::length(impact - expectedImpact), 5e-3f);

    // Halfway through the flight the arc passes `offset` above the higher end.
    const double half = meetTime / 2.0;
    const double heightHalfway = c.start.y + velocity.y * half - 0.5 * gravity * half * half;
    EXPECT_NEAR(heightHalfway, std::max(c.start.y, impact.y) + c.offset, 2e-3);
  }

  // A target that moves away faster than the lateral speed is never caught.
  glm::vec3 velocity, impact;
  float gravity;
  EXPECT_FALSE(BT::SolveBallisticArcLateral({0, 0, 0}, 3.0f, {5, 0, 0}, {4, 0, 0}, 2.0f, velocity, gravity, impact));
  EXPECT_EQ(velocity, glm::vec3(0.0f));
  EXPECT_EQ(impact, glm::vec3(0.0f));
}
