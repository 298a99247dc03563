/*
 * Checks that a condition on two transforms holds up to and including its distance, reads their
 * positions anew at each check, and answers false once the target is destroyed.
 */
#include <gtest/gtest.h>

#include <glm/vec3.hpp>

#include "Support/SceneBuilders.h"
#include "Units/Specifics/Conditions/DistanceCondition.h"

namespace {

using Implementations::AI::DistanceCondition;

struct DistanceCase {
  glm::vec3 origin;
  glm::vec3 target;
  bool holds;
};

TEST(DistanceConditionTest, HoldsWithinTheDistanceInAllThreeAxes) {
  TestSupport::SceneWorld world;
  Engine::GameObject& origin = world.Make("Origin");
  Engine::GameObject& target = world.Make("Target");
  // Built once for the whole table: the loop moves the two objects and the same condition must
  // follow them.
  DistanceCondition condition(origin.GetTransform(), target.GetTransform(), 2.0f);

  const DistanceCase cases[] = {
      {{0, 0, 0}, {0, 0, 0}, true},
      {{0, 0, 0}, {0, 0, 2}, true},          // exactly at the distance
      {{0, 0, 0}, {0, 0, 2.01f}, false},
      {{1, 1, 1}, {2.2f, 2.2f, 2.2f}, false},  // 1.2 per axis: about 2.08 apart
      {{0, 0, 0}, {0, 1.9f, 0}, true},       // height counts
      {{5, 0, -3}, {4, 0, -4}, true},
  };
  for (const DistanceCase& c : cases) {
    origin.GetTransform().SetPosition(c.origin);
    target.GetTransform().SetPosition(c.target);
    EXPECT_EQ(condition.Check(), c.holds) << c.target.x << "," << c.target.y << "," << c.target.z;
  }
}

TEST(DistanceConditionTest, AGoneTargetAnswersFalse) {
  TestSupport::SceneWorld world;
  Engine::GameObject& origin = world.Make("Origin");
  Engine::GameObject& target = world.Make("Target");
  DistanceCondition condition(origin.GetTransform(), target.GetTransform(), 10.0f);
  // Shows that the condition held before, so the false answers below come from the loss of the
  // target.
  ASSERT_TRUE(condition.Check());

  // Checked before and after a step, since the condition must not count on the next frame to
  // notice the loss.
  world.scenes.Destroy(target);
  EXPECT_FALSE(condition.Check());
  world.Step();
  EXPECT_FALSE(condition.Check());
}

}  // namespace
