/*
 * Tests the physics world directly through handles, with no scene or components: bodies are
 * created, the world is stepped by hand at a fixed rate, and poses and velocities are compared
 * with hand-worked physics. A body's pose is read through its collider, so tests look up
 * BodyCollider first. Later tests check what happens to bodies when the thing holding them goes
 * away or stops colliding, how joints limit rotation, and how handles behave after destruction.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "Engine/Core/Log.h"
#include "Support/PhysicsBuilders.h"

using namespace Engine;

namespace {
constexpr float kStep = 0.02f;

// Rounds the step count, since a quotient just under a whole number would lose a step if it were
// truncated: 1 s at 0.02 gives 50 steps.
void StepFor(PhysicsWorld& world, float seconds) {
  for (int i = 0; i < static_cast<int>(std::lround(seconds / kStep)); ++i) world.Step(kStep);
}
}  // namespace

TEST(PhysicsBodies, ADroppedBoxRestsOnTheFloor) {
  PhysicsWorld world;
  TestSupport::AddFloor(world);
  const RigidBodyHandle box = TestSupport::AddBodyBox(world, {0, 4, 0}, {0.5f, 0.5f, 0.5f});
  StepFor(world, 3.0f);
  const Pose pose = world.GetColliderPose(world.BodyCollider(box));
  EXPECT_NEAR(pose.position.y, 0.5f, 0.01f);
  EXPECT_NEAR(pose.position.x, 0.0f, 0.01f);
  EXPECT_NEAR(glm::length(world.LinearVelocity(box)), 0.0f, 0.01f);
}

TEST(PhysicsBodies, AKinematicBodySwitchedToDynamicFallsUnderGravity) {
  PhysicsWorld world;
  const RigidBodyHandle body = TestSupport::AddBodyBox(world, {0, 10, 0}, {0.5f, 0.5f, 0.5f}, true);
  StepFor(world, 0.5f);
  const ColliderHandle collider = world.BodyCollider(body);
  EXPECT_EQ(world.GetColliderPose(collider).position.y, 10.0f) << "kinematic bodies stay where they are put";

  world.SetKinematic(body, false);
  StepFor(world, 1.0f);
  // Free fall over one second: 4.9 m and 9.81 m/s (the integrator lands within a few centimetres).
  EXPECT_NEAR(world.GetColliderPose(collider).position.y, 10.0f - 4.905f, 0.15f);
  EXPECT_NEAR(world.LinearVelocity(body).y, -9.81f, 0.01f);

  // Switched back in mid-fall at about 9.8 m/s, the body must stop at once; left dynamic it would
  // fall some 6 m more in the half second.
  world.SetKinematic(body, true);
  const float heldAt = world.GetColliderPose(collider).position.y;
  StepFor(world, 0.5f);
  EXPECT_EQ(world.GetColliderPose(collider).position.y, heldAt);
}

TEST(PhysicsBodies, ImpulsesGravityAndMass) {
  PhysicsWorld world;
  const RigidBodyHandle body = TestSupport::AddBodyBox(world, {0, 0, 0}, {0.5f, 0.5f, 0.5f}, false, 2.0f);
  // Without gravity the impulse is the sole cause of motion: 8 / 2 = 4 m/s, and one second covers
  // 4 m.
  world.SetUseGravity(body, false);
  world.ApplyImpulse(body, {0, 0, 8});
  EXPECT_NEAR(world.LinearVelocity(body).z, 4.0f, 1e-4f) << "velocity = impulse / mass";
  StepFor(world, 1.0f);
  const Pose pose = world.GetColliderPose(world.BodyCollider(body));
  EXPECT_NEAR(pose.position.z, 4.0f, 0.01f);
  EXPECT_NEAR(pose.position.y, 0.0f, 1e-4f) << "no gravity";

  world.SetMass(body, 4.0f);
  // Clears the speed left from the first impulse, so the new reading is 8 / 4 = 2 alone.
  world.SetLinearVelocity(body, {0, 0, 0});
  world.ApplyImpulse(body, {0, 0, 8});
  EXPECT_NEAR(world.LinearVelocity(body).z, 2.0f, 1e-4f);

  const RigidBodyHandle held = TestSupport::AddBodyBox(world, {5, 0, 0}, {0.5f, 0.5f, 0.5f}, true);
  world.ApplyImpulse(held, {0, 0, 8});
  EXPECT_EQ(world.LinearVelocity(held), glm::vec3(0.0f)) << "impulses do not move kinematic bodies";
}

TEST(PhysicsBodies, ALayerThatIgnoresTheGroundLetsABodySinkThroughIt) {
  constexpr int kGround = 1, kBody = 2, kFallDown = 3;
  CollisionMatrix matrix;
  matrix.SetCollides(kGround, kFallDown, false);
  PhysicsWorld world({.collisionMatrix = matrix});
  TestSupport::AddFloor(world, 0.0f, 50.0f, kGround);
  const RigidBodyHandle body = TestSupport::AddBodyBox(world, {0, 1, 0}, {0.5f, 0.5f, 0.5f}, false, 1.0f, kBody);
  const ColliderHandle collider = world.BodyCollider(body);
  // Long enough at rest for the body to fall asleep.
  StepFor(world, 4.0f);
  EXPECT_NEAR(world.GetColliderPose(collider).position.y, 0.5f, 0.01f);

  // The change has to wake the sleeping body, or it would hang at 0.5. One second of free fall
  // takes it to about -4.4, well under -2.
  world.SetColliderLayer(collider, kFallDown);
  StepFor(world, 1.0f);
  EXPECT_LT(world.GetColliderPose(collider).position.y, -2.0f);
}

TEST(PhysicsBodies, BodiesAsleepOnAColliderThatGoesAwayFall) {
  PhysicsWorld world;
  const ColliderHandle shelf = TestSupport::AddBox(world, {0, 1, 0}, {1, 0.1f, 1});
  TestSupport::AddFloor(world);
  const RigidBodyHandle box = TestSupport::AddBodyBox(world, {0, 1.6f, 0}, {0.25f, 0.25f, 0.25f});
  StepFor(world, 4.0f);
  const ColliderHandle collider = world.BodyCollider(box);
  // Shelf top at 1 + 0.1, plus the box's half height 0.25, is 1.35.
  EXPECT_NEAR(world.GetColliderPose(collider).position.y, 1.35f, 0.01f);
  world.SetColliderEnabled(shelf, false);
  StepFor(world, 1.5f);
  EXPECT_NEAR(world.GetColliderPose(collider).position.y, 0.25f, 0.01f) << "down to the floor";
  // Sets the scene up again so that destroying the shelf is tested like disabling it; the pose
  // change puts the box back above the shelf.
  world.SetColliderEnabled(shelf, true);
  world.SetColliderPose(collider, {0, 1.6f, 0}, glm::quat(1, 0, 0, 0));
  StepFor(world, 4.0f);
  world.DestroyCollider(shelf);
  StepFor(world, 1.5f);
  EXPECT_NEAR(world.GetColliderPose(collider).position.y, 0.25f, 0.01f);
}

TEST(PhysicsBodies, AJointedPairStaysWithinItsLimit) {
  // A kinematic anchor and a 1 m arm sticking out along +x from a pivot at the
  // anchor. Gravity turns the arm about world z, the negative way. Each case
  // turns the joint's frame so that one of its axes lies along world z and
  // limits that axis to [-30, +10] degrees: the arm droops 30 degrees and stops.
  struct Case {
    const char* name;
    int axis;
    glm::quat frame;
  };
  // The -90 degree turn about y takes the frame's x axis to +z, and the +90 degree turn about x
  // takes its y axis to +z, so the same limits produce the same droop.
  const Case cases[] = {
      {"z axis", 2, glm::quat(1, 0, 0, 0)},
      {"x axis along world z", 0, glm::angleAxis(glm::radians(-90.0f), glm::vec3(0, 1, 0))},
      {"y axis along world z", 1, glm::angleAxis(glm::radians(90.0f), glm::vec3(1, 0, 0))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PhysicsWorld world;
    const RigidBodyHandle anchor = TestSupport::AddBodyBox(world, {0, 5, 0}, {0.1f, 0.1f, 0.1f}, true);
    const RigidBodyHandle arm = TestSupport::AddBodyBox(world, {1, 5, 0}, {0.5f, 0.1f, 0.1f});
    // The anchor is given in world space here: (0, 5, 0) is the centre of the anchor body, 1 m
    // from the arm's centre.
    JointDef def{.bodyA = arm, .bodyB = anchor, .anchor = {0, 5, 0}, .frame = c.frame};
    // Just the tested axis is opened; the others keep the definition's defaults, which must hold
    // them locked.
    def.angularLowerDegrees[c.axis] = -30.0f;
    def.angularUpperDegrees[c.axis] = 10.0f;
    const JointHandle joint = world.CreateJoint(def);
    ASSERT_TRUE(world.IsValid(joint));
    StepFor(world, 3.0f);
    const Pose pose = world.GetColliderPose(world.BodyCollider(arm));
    const glm::vec3 fromPivot = pose.position - glm::vec3(0, 5, 0);
    // At 30 degrees the centre is near (0.87, -0.5) from the pivot; negating y makes that droop
    // positive.
    EXPECT_NEAR(glm::degrees(std::atan2(-fromPivot.y, fromPivot.x)), 30.0f, 2.0f);
    EXPECT_NEAR(glm::length(fromPivot), 1.0f, 0.02f) << "the pivot holds";
    EXPECT_NEAR(fromPivot.z, 0.0f, 0.01f) << "the other axes are locked";

    // Without the joint the arm drops.
    world.DestroyJoint(joint);
    StepFor(world, 1.0f);
    EXPECT_LT(world.GetColliderPose(world.BodyCollider(arm)).position.y, 2.0f);
  }
}

TEST(PhysicsBodies, AJointToTheWorldHoldsABodyUp) {
  PhysicsWorld world;
  const RigidBodyHandle arm = TestSupport::AddBodyBox(world, {1, 5, 0}, {0.5f, 0.1f, 0.1f});
  // With bodyB left unset the joint ties the arm to the world, so no anchor body is needed.
  world.CreateJoint(
      {.bodyA = arm, .anchor = {0, 5, 0}, .angularLowerDegrees = {0, 0, -45}, .angularUpperDegrees = {0, 0, 45}});
  StepFor(world, 3.0f);
  const glm::vec3 fromPivot = world.GetColliderPose(world.BodyCollider(arm)).position - glm::vec3(0, 5, 0);
  EXPECT_NEAR(glm::degrees(std::atan2(-fromPivot.y, fromPivot.x)), 45.0f, 2.0f);
}

TEST(PhysicsBodies, DestroyingAColliderTakesItsBodyAndJointsAlong) {
  PhysicsWorld world;
  const RigidBodyHandle a = TestSupport::AddBodyBox(world, {0, 0, 0}, {0.5f, 0.5f, 0.5f});
  const RigidBodyHandle b = TestSupport::AddBodyBox(world, {2, 0, 0}, {0.5f, 0.5f, 0.5f});
  const JointHandle joint = world.CreateJoint({.bodyA = a, .bodyB = b, .anchor = {1, 0, 0}});
  const ColliderHandle collider = world.BodyCollider(a);

  // One call has to remove the collider, its body and the joint; the body at the joint's other end
  // survives.
  world.DestroyCollider(collider);
  EXPECT_FALSE(world.IsValid(collider));
  EXPECT_FALSE(world.IsValid(a));
  EXPECT_FALSE(world.IsValid(joint));
  EXPECT_TRUE(world.IsValid(b));
  EXPECT_EQ(world.JointCount(), 0);

  // The freed slot is reused under a new generation; the old handle stays invalid.
  const ColliderHandle reused = TestSupport::AddSphere(world, {0, 0, 0});
  EXPECT_EQ(reused.Index(), collider.Index());
  EXPECT_FALSE(world.IsValid(collider));
  EXPECT_TRUE(world.IsValid(reused));

  // A body removed from its collider leaves the collider static where the body was.
  world.SetLinearVelocity(b, {0, 0, 0});
  const ColliderHandle bCollider = world.BodyCollider(b);
  world.DestroyRigidBody(b);
  EXPECT_TRUE(world.IsValid(bCollider));
  EXPECT_FALSE(world.ColliderBody(bCollider));
  const float y = world.GetColliderPose(bCollider).position.y;
  StepFor(world, 0.5f);
  EXPECT_EQ(world.GetColliderPose(bCollider).position.y, y);
}

TEST(PhysicsBodies, InvalidDefinitionsCreateNothing) {
  PhysicsWorld world;
  LogCapture log;
  EXPECT_FALSE(world.CreateCollider({.shape = ShapeDef::Sphere(0.0f)}));
  EXPECT_FALSE(world.CreateCollider({.shape = ShapeDef::Mesh(nullptr)}));
  // This collider is valid and remains as the single one counted below; a mesh is refused when a
  // body is to be put on it.
  const ColliderHandle mesh = world.CreateCollider({.shape = ShapeDef::Mesh(TestSupport::QuadMesh(1))});
  EXPECT_FALSE(world.CreateRigidBody({.collider = mesh}));
  EXPECT_FALSE(world.CreateJoint({}));
  // One error for each refusal: zero radius, null mesh, body on a mesh, and a joint without
  // bodies.
  EXPECT_EQ(log.Count(LogLevel::Error), 4u);
  EXPECT_EQ(world.ColliderCount(), 1);
  EXPECT_EQ(world.RigidBodyCount(), 0);
}
