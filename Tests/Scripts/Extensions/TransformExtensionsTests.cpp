/*
 * Pins down how the turning helpers rotate a transform and how a hierarchy path is built. Objects
 * are made in the fixture's world and the helpers write to their transforms at once, so no frame
 * has to run. The bounded turns take a largest angle in degrees for one call, the smooth ones a
 * fraction of the remaining turn. Turns towards a target ignore its height, whereas a given
 * direction is used in full.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cmath>

#include "Extensions/Specifics/TransformExtensions.h"
#include "Support/SceneBuilders.h"

using namespace Implementations::Extensions;

namespace {

using TE = TransformExtensions;

// Angle in degrees between two directions.
float DegreesBetween(glm::vec3 a, glm::vec3 b) {
  // Rounding can push the dot product of two unit vectors slightly past 1, where acos returns NaN,
  // so it is clamped first. Neither vector may be zero, as normalising it would give NaN too.
  return glm::degrees(std::acos(std::clamp(glm::dot(glm::normalize(a), glm::normalize(b)), -1.0f, 1.0f)));
}

// A positive yaw turns +Z towards +X: 90 degrees faces (1, 0, 0).
glm::quat YawDegrees(float degrees) { return glm::angleAxis(glm::radians(degrees), glm::vec3(0, 1, 0)); }

void ExpectNear(glm::vec3 actual, glm::vec3 expected, const char* what) {
  EXPECT_LT(glm::length(actual - expected), 1e-4f)
      << what << ": (" << actual.x << ", " << actual.y << ", " << actual.z << ")";
}

class TransformExtensionsTest : public testing::Test {
 protected:
  TestSupport::SceneWorld world;
  // The quaternion constructor takes w first, so the default is the identity rotation.
  Engine::Transform& Make(glm::quat rotation = glm::quat(1, 0, 0, 0)) {
    Engine::Transform& transform = world.Make("Turret").GetTransform();
    transform.SetRotation(rotation);
    return transform;
  }
};

}  // namespace

TEST_F(TransformExtensionsTest, IdentityFacesPlusZAndLookingAlongPlusXPutsRightAtMinusZ) {
  Engine::Transform& t = Make(YawDegrees(37.0f));
  // The start of 37 degrees makes sure that the identity found below comes from the turn. No
  // shortest turn exceeds 180 degrees, so a speed of 360 always reaches the goal in one call.
  TE::LookInDirection(t, {0, 0, 5}, 360.0f);
  // A quaternion and its negation describe the same rotation, so only the size of the dot product
  // counts.
  EXPECT_NEAR(std::abs(glm::dot(t.Rotation(), glm::quat(1, 0, 0, 0))), 1.0f, 1e-6f);

  TE::LookInDirection(t, {2, 0, 0}, 360.0f);
  ExpectNear(t.Forward(), {1, 0, 0}, "forward");
  ExpectNear(t.Right(), {0, 0, -1}, "right");
  ExpectNear(t.Up(), {0, 1, 0}, "up");

  // With an up vector the roll follows it.
  TE::LookInDirection(t, {0, 0, 1}, {1, 0, 0}, 360.0f);
  ExpectNear(t.Forward(), {0, 0, 1}, "forward with up");
  ExpectNear(t.Up(), {1, 0, 0}, "up with up");

  // A direction along the up vector still gives a proper rotation.
  TE::LookInDirection(t, {0, 3, 0}, 360.0f);
  // With the direction parallel to the up vector their cross product is zero and gives no right
  // axis. The roll is then a free choice, so only the forward direction is checked.
  ExpectNear(t.Forward(), {0, 1, 0}, "forward straight up");
}

TEST_F(TransformExtensionsTest, BoundedTurnsTurnAtMostTheSpeed) {
  struct Case {
    const char* name;
    float startYaw;
    glm::vec3 target;
    float speed;
    glm::vec3 forward;  // expected afterwards
  };
  // A yaw of 30 degrees from +Z towards +X faces (sin 30, 0, cos 30), about (0.5, 0, 0.866).
  const float s30 = std::sin(glm::radians(30.0f)), c30 = std::cos(glm::radians(30.0f));
  const Case cases[] = {
      {"30 of 90 towards +X", 0.0f, {10, 0, 0}, 30.0f, {s30, 0, c30}},
      {"speed beyond the angle reaches the goal", 0.0f, {10, 0, 0}, 500.0f, {1, 0, 0}},
      {"height of the target is ignored", 0.0f, {10, 50, 0}, 500.0f, {1, 0, 0}},
      {"already there", 90.0f, {10, 0, 0}, 5.0f, {1, 0, 0}},
      {"target above keeps the rotation", 90.0f, {0, 9, 0}, 90.0f, {1, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Engine::Transform& t = Make(YawDegrees(c.startYaw));
    // Dropping the height of the target {0, 9, 0} leaves no horizontal direction to turn to, so
    // that case keeps its starting yaw of 90 degrees.
    TE::LookAtTarget(t, c.target, c.speed);
    ExpectNear(t.Forward(), c.forward, "forward");
  }

  // Facing away, a speed of 90 turns exactly 90 degrees (either side is a shortest turn),
  // and a second step finishes the half turn.
  Engine::Transform& t = Make();
  TE::LookAtTarget(t, {0, 0, -10}, 90.0f);
  // Which side the turn takes is left open, so the angle is measured instead of the direction. The
  // y check makes sure the turn stays level and does not go over the top.
  EXPECT_NEAR(DegreesBetween({0, 0, 1}, t.Forward()), 90.0f, 1e-3f);
  EXPECT_NEAR(t.Forward().y, 0.0f, 1e-6f);
  TE::LookAtTarget(t, {0, 0, -10}, 90.0f);
  ExpectNear(t.Forward(), {0, 0, -1}, "after two steps");
}

TEST_F(TransformExtensionsTest, AReachedGoalIsWrittenExactly) {
  // Within the equality threshold the goal itself is written, not an interpolation.
  Engine::Transform& t = Make(YawDegrees(90.0f + 0.05f));
  TE::LookAtTarget(t, {10, 0, 0}, 0.0f);
  // The left-handed variant makes +Z the forward axis, which matches the convention the helpers
  // follow.
  const glm::quat goal = glm::quatLookAtLH(glm::vec3(1, 0, 0), glm::vec3(0, 1, 0));
  EXPECT_NEAR(std::abs(glm::dot(t.Rotation(), goal)), 1.0f, 1e-7f);
}

TEST_F(TransformExtensionsTest, SmoothTurnsInterpolateWithAClampedFactor) {
  struct Case {
    const char* name;
    float factor;
    float expectedYaw;  // degrees towards +X, starting from +Z
  };
  const Case cases[] = {
      {"factor 0 keeps", 0.0f, 0.0f},    {"negative clamps to 0", -3.0f, 0.0f}, {"half way", 0.5f, 45.0f},
      {"factor 1 reaches", 1.0f, 90.0f}, {"above 1 clamps to 1", 4.0f, 90.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The expected yaw becomes a forward vector as (sin, 0, cos): 45 degrees gives about (0.707,
    // 0, 0.707).
    const glm::vec3 expected{std::sin(glm::radians(c.expectedYaw)), 0, std::cos(glm::radians(c.expectedYaw))};
    Engine::Transform& a = Make();
    TE::LookAtTargetSmooth(a, {10, 3, 0}, c.factor);
    ExpectNear(a.Forward(), expected, "target");
    // A second transform is needed because the first has already turned and would no longer start
    // from +Z.
    Engine::Transform& b = Make();
    TE::LookInDirectionSmooth(b, {4, 0, 0}, c.factor);
    ExpectNear(b.Forward(), expected, "direction");
  }

  // The far side of the quaternion sphere blends the short way, never through zero.
  Engine::Transform& t = Make(-YawDegrees(10.0f));
  TE::LookInDirectionSmooth(t, {0, 0, 1}, {0, 1, 0}, 0.5f);
  EXPECT_NEAR(DegreesBetween(t.Forward(), {0, 0, 1}), 5.0f, 1e-2f);

  // A target straight above, or no direction at all, changes nothing.
  Engine::Transform& still = Make(YawDegrees(20.0f));
  const glm::quat before = still.Rotation();
  // Adding the object's own position puts the target straight above it wherever it stands. In the
  // last of the three calls the direction is not zero but too short to count as one. The
  // comparison is exact, so even a tiny change of rotation would show.
  TE::LookAtTargetSmooth(still, still.Position() + glm::vec3(0, 5, 0), 1.0f);
  TE::LookInDirectionSmooth(still, {0, 0, 0}, 1.0f);
  TE::LookInDirection(still, {1e-6f, 0, 0}, 90.0f);
  EXPECT_EQ(still.Rotation(), before);
}

TEST_F(TransformExtensionsTest, TurningWritesTheWorldRotationUnderARotatedParent) {
  Engine::GameObject& parent = world.Make("Base");
  parent.GetTransform().SetRotation(YawDegrees(120.0f));
  Engine::GameObject& child = world.Make("Barrel", &parent);
  child.GetTransform().SetPosition({1, 0, 1});
  // The target lies straight along -Z from the child. If the goal were written as a local
  // rotation, the parent's yaw would leave the barrel 120 degrees off.
  TE::LookAtTarget(child.GetTransform(), {1, 0, -9}, 360.0f);
  ExpectNear(child.GetTransform().Forward(), {0, 0, -1}, "world forward");
}

TEST_F(TransformExtensionsTest, HierarchyPathJoinsNamesFromTheRoot) {
  Engine::GameObject& player = world.Make("Player");
  Engine::GameObject& hand = world.Make("Hand", &player);
  Engine::GameObject& gun = world.Make("Gun", &hand);
  // The path includes the object's own name, runs from the root down, and has no leading slash.
  EXPECT_EQ(TE::GetHierarchyPath(gun.GetTransform()), "Player/Hand/Gun");
  EXPECT_EQ(TE::GetHierarchyPath(hand.GetTransform()), "Player/Hand");
  EXPECT_EQ(TE::GetHierarchyPath(player.GetTransform()), "Player");
}
