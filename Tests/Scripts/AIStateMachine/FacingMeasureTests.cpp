/*
 * Checks how far a target lies off a forward vector on a scale from 0 (ahead) to 180 (behind), and
 * what a tolerance on that scale means in real degrees.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <glm/trigonometric.hpp>
#include <glm/vec3.hpp>

#include "AIStateMachine/Basics/FacingMeasure.h"

namespace {

using Implementations::AI::FacingMeasure;

// Yaw 0 points along +z and 90 along +x, so a negative angle lies on the -x side.
glm::vec3 AtYaw(float degrees, float distance = 5.0f) {
  const float radians = glm::radians(degrees);
  return {std::sin(radians) * distance, 0.0f, std::cos(radians) * distance};
}

struct FacingCase {
  const char* name;
  glm::vec3 own;
  glm::vec3 forward;
  glm::vec3 aim;
  float measure;
};

// The expected values follow (1 - d) * 90: d = 1 gives 0, d = 0 gives 90 and d = -1 gives 180. A
// target directly above has no horizontal direction and reads 90.
TEST(FacingMeasureTest, MapsTheDotProductOntoZeroTo180) {
  const glm::vec3 ahead{0, 0, 1};
  const FacingCase cases[] = {
      {"straight ahead", {0, 0, 0}, ahead, {0, 0, 7}, 0.0f},
      {"straight behind", {0, 0, 0}, ahead, {0, 0, -7}, 180.0f},
      {"to the side", {0, 0, 0}, ahead, {3, 0, 0}, 90.0f},
      {"height is ignored", {0, 0, 0}, ahead, {0, 40, 7}, 0.0f},
      {"directly above", {1, 0, 1}, ahead, {1, 3, 1}, 90.0f},
      {"from an offset position", {2, 0, 2}, ahead, {2, 0, 9}, 0.0f},
      // A pitched forward vector is not flattened: d = 0.8 for a target ahead.
      {"pitched forward", {0, 0, 0}, {0, -0.6f, 0.8f}, {0, 0, 4}, 18.0f},
      // Linear in d, not the angle: at 60 degrees d = 0.5, so 45 rather than 60.
      {"sixty degrees", {0, 0, 0}, ahead, AtYaw(60.0f), 45.0f},
  };
  for (const FacingCase& c : cases)
    EXPECT_NEAR(FacingMeasure(c.own, c.forward, c.aim), c.measure, 1e-3f) << c.name;
}

// At 20 degrees d is about 0.940 and the measure 5.4; at 30 degrees d is about 0.866 and the
// measure 12.1.
TEST(FacingMeasureTest, AToleranceOfTenAcceptsTwentyDegreesAndRejectsThirty) {
  const glm::vec3 ahead{0, 0, 1};
  for (float side : {-1.0f, 1.0f}) {
    EXPECT_LE(FacingMeasure({}, ahead, AtYaw(20.0f * side)), 10.0f);
    EXPECT_GT(FacingMeasure({}, ahead, AtYaw(30.0f * side)), 10.0f);
  }
  // The edge: d = 8/9 is about 27.27 degrees.
  EXPECT_LE(FacingMeasure({}, ahead, AtYaw(27.2f)), 10.0f);
  EXPECT_GT(FacingMeasure({}, ahead, AtYaw(27.4f)), 10.0f);
}

}  // namespace
