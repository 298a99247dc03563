/*
 * Drives a physics world by hand and compares the trigger events it publishes with exact lists.
 * Each test places colliders, changes a pose, layer or enabled state, and then calls Step or
 * PublishEvents, which is when the change shows up in TriggerEvents. That list covers one
 * publication only, so it has to be read before the next call replaces it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Support/PhysicsBuilders.h"

using namespace Engine;

namespace {

constexpr float kStep = 0.02f;

// Copies the events into a vector, so that the list can be compared with an expected one, order
// included.
std::vector<TriggerEvent> Events(const PhysicsWorld& world) {
  return {world.TriggerEvents().begin(), world.TriggerEvents().end()};
}

// The trigger's handle comes first. Two overlapping triggers therefore give two different events,
// one from each side.
TriggerEvent Enter(ColliderHandle trigger, ColliderHandle other) { return {TriggerEventType::Enter, trigger, other}; }
TriggerEvent Exit(ColliderHandle trigger, ColliderHandle other) { return {TriggerEventType::Exit, trigger, other}; }

}  // namespace

// The sphere of radius 0.5 spans z -3.5 to -2.5 at first, then -1.7 to -0.7, and finally 2.5 to
// 3.5. Only the middle pose overlaps the zone.
TEST(PhysicsTriggers, MovingInAndOutReportsOneEnterAndOneExit) {
  PhysicsWorld world;
  const ColliderHandle zone = TestSupport::AddBox(world, {0, 0, 0}, {1, 1, 1}, glm::quat(1, 0, 0, 0), 0, true);
  const ColliderHandle unit = TestSupport::AddSphere(world, {0, 0, -3}, 0.5f);
  world.Step(kStep);
  EXPECT_TRUE(Events(world).empty());

  world.SetColliderPose(unit, {0, 0, -1.2f}, glm::quat(1, 0, 0, 0));
  world.Step(kStep);
  EXPECT_EQ(Events(world), std::vector{Enter(zone, unit)});
  world.Step(kStep);
  EXPECT_TRUE(Events(world).empty()) << "staying inside reports nothing";

  world.SetColliderPose(unit, {0, 0, 3}, glm::quat(1, 0, 0, 0));
  world.Step(kStep);
  EXPECT_EQ(Events(world), std::vector{Exit(zone, unit)});
}

TEST(PhysicsTriggers, LayersThatDoNotCollideNeverEnter) {
  CollisionMatrix matrix;
  matrix.SetCollides(0, 3, false);
  PhysicsWorld world({.collisionMatrix = matrix});
  TestSupport::AddBox(world, {0, 0, 0}, {1, 1, 1}, glm::quat(1, 0, 0, 0), 0, true);
  // It sits at the zone's own centre, so nothing but the layer pair 0 and 3 keeps it from being
  // reported.
  const ColliderHandle unit = TestSupport::AddSphere(world, {0, 0, 0}, 0.5f, 3);
  world.Step(kStep);
  EXPECT_TRUE(Events(world).empty());
  // No pose changes here: a new layer alone must make the world look at the pair again.
  world.SetColliderLayer(unit, 4);
  world.Step(kStep);
  EXPECT_EQ(Events(world).size(), 1u);
}

TEST(PhysicsTriggers, ATriggerEnabledInsideOthersReportsAtOnceWithoutAStep) {
  PhysicsWorld world;
  const ColliderHandle a = TestSupport::AddSphere(world, {0, 0, 0}, 0.5f);
  const ColliderHandle b = TestSupport::AddSphere(world, {0.8f, 0, 0}, 0.5f);
  TestSupport::AddSphere(world, {5, 0, 0}, 0.5f);
  // Both a and b are 0.4 from the hitbox's centre, well within the summed radii of 1.5, while the
  // third sphere is 4.6 away and must not appear.
  const ColliderHandle hitbox = world.CreateCollider(
      {.shape = ShapeDef::Sphere(1.0f), .position = {0.4f, 0, 0}, .isTrigger = true, .enabled = false});
  world.Step(kStep);
  EXPECT_TRUE(Events(world).empty());

  // A frame without a fixed step: the hitbox is switched on and off again in it.
  world.SetColliderEnabled(hitbox, true);
  world.PublishEvents();
  EXPECT_EQ(Events(world), (std::vector{Enter(hitbox, a), Enter(hitbox, b)}));
  world.SetColliderEnabled(hitbox, false);
  world.PublishEvents();
  EXPECT_EQ(Events(world), (std::vector{Exit(hitbox, a), Exit(hitbox, b)}));
  world.Step(kStep);
  EXPECT_TRUE(Events(world).empty()) << "nothing is reported twice";

  // Enabled and then stepped: the enters come once, with the step.
  world.SetColliderEnabled(hitbox, true);
  // Two events and not four: the overlaps found on enabling and those found by the step must not
  // both be reported.
  world.Step(kStep);
  EXPECT_EQ(Events(world).size(), 2u);
  world.Step(kStep);
  EXPECT_TRUE(Events(world).empty());
}

TEST(PhysicsTriggers, DestroyedCollidersStillDeliverTheirExits) {
  PhysicsWorld world;
  const ColliderHandle zone = TestSupport::AddSphere(world, {0, 0, 0}, 2.0f, 0, true);
  const ColliderHandle unit = TestSupport::AddSphere(world, {0, 0, 0}, 0.5f);
  const ColliderHandle other = TestSupport::AddSphere(world, {1, 0, 0}, 0.5f);
  world.Step(kStep);
  ASSERT_EQ(Events(world).size(), 2u);

  world.DestroyCollider(unit);
  world.Step(kStep);
  EXPECT_EQ(Events(world), std::vector{Exit(zone, unit)});
  // The event carries the handle of a collider that is already gone. It still compares equal to
  // the old handle, but a receiver has to check it before using it.
  EXPECT_FALSE(world.IsValid(Events(world)[0].other));

  // The pair with the first sphere was closed by its own exit, so only the remaining sphere leaves
  // now.
  world.DestroyCollider(zone);
  world.Step(kStep);
  EXPECT_EQ(Events(world), std::vector{Exit(zone, other)});
  EXPECT_FALSE(world.IsValid(Events(world)[0].trigger));
}

TEST(PhysicsTriggers, TwoTriggersReportEachOtherAndBodiesFallingInAreSeen) {
  PhysicsWorld world;
  const ColliderHandle left = TestSupport::AddSphere(world, {0, 0, 0}, 1.0f, 0, true);
  const ColliderHandle right = TestSupport::AddSphere(world, {1.5f, 0, 0}, 1.0f, 0, true);
  // The centres are 1.5 apart and the radii add up to 2, so the triggers overlap from creation and
  // no step is needed.
  world.PublishEvents();
  EXPECT_EQ(Events(world), (std::vector{Enter(left, right), Enter(right, left)}));

  // A dynamic box dropped into the left trigger from above is reported when it arrives.
  const RigidBodyHandle box = TestSupport::AddBodyBox(world, {0, 3, 0}, {0.25f, 0.25f, 0.25f});
  bool entered = false;
  // Fifty steps of 0.02 give the box one second to fall. The events are searched after each step,
  // because the next step replaces them.
  for (int i = 0; i < 50 && !entered; ++i) {
    world.Step(kStep);
    for (const TriggerEvent& e : world.TriggerEvents())
      entered |= e.type == TriggerEventType::Enter && e.trigger == left && e.other == world.BodyCollider(box);
  }
  EXPECT_TRUE(entered);
}
