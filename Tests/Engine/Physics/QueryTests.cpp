#include <gtest/gtest.h>

#include <array>

#include <glm/gtc/quaternion.hpp>

#include "Support/PhysicsBuilders.h"

using namespace Engine;

namespace {

constexpr int kWall = 1;
constexpr int kUnit = 2;
constexpr LayerMask Bit(int layer) { return 1u << layer; }

// A row of targets along +z in front of the origin: a wall box at z = 5, a unit
// sphere at z = 8 and a trigger sphere at z = 3, all on the z axis.
struct Lane {
  PhysicsWorld world;
  ColliderHandle wall = TestSupport::AddBox(world, {0, 0, 5}, {2, 2, 0.5f}, glm::quat(1, 0, 0, 0), kWall);
  ColliderHandle unit = TestSupport::AddSphere(world, {0, 0, 8}, 0.5f, kUnit);
  ColliderHandle trigger = TestSupport::AddSphere(world, {0, 0, 3}, 0.5f, kUnit, true);
};

}  // namespace

TEST(PhysicsQueries, RaysRespectMaskTriggerModeAndLength) {
  struct Case {
    const char* name;
    LayerMask mask;
    TriggerMode mode;
    bool worldHitsTriggers;
    float maxDistance;
    bool expectHit;
    float expectDistance;  // to the first surface
  };
  const Case cases[] = {
      {"everything, triggers by default", kAllLayers, TriggerMode::Default, true, 20, true, 2.5f},
      {"default mode follows the world", kAllLayers, TriggerMode::Default, false, 20, true, 4.5f},
      {"ignore skips the trigger", kAllLayers, TriggerMode::Ignore, true, 20, true, 4.5f},
      {"collide overrides the world", kAllLayers, TriggerMode::Collide, false, 20, true, 2.5f},
      {"units only, no triggers", Bit(kUnit), TriggerMode::Ignore, true, 20, true, 7.5f},
      {"units only, too short", Bit(kUnit), TriggerMode::Ignore, true, 7.4f, false, 0},
      {"empty mask", 0, TriggerMode::Collide, true, 20, false, 0},
      {"zero length", kAllLayers, TriggerMode::Collide, true, 0, false, 0},
  };
  Lane lane;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    lane.world.SetQueriesHitTriggers(c.worldHitsTriggers);
    CastHit hit;
    const bool closest = lane.world.RaycastClosest({0, 0, 0}, {0, 0, 2}, c.maxDistance, c.mask, c.mode, hit);
    EXPECT_EQ(closest, c.expectHit);
    EXPECT_EQ(lane.world.RaycastAny({0, 0, 0}, {0, 0, 2}, c.maxDistance, c.mask, c.mode), c.expectHit);
    if (c.expectHit && closest) {
      EXPECT_NEAR(hit.distance, c.expectDistance, 1e-3f);
      EXPECT_NEAR(hit.point.z, c.expectDistance, 1e-3f);
      EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f);
    }
  }
}

TEST(PhysicsQueries, RayIgnoresConvexColliderItStartsInButHitsTheNextOne) {
  Lane lane;
  CastHit hit;
  ASSERT_TRUE(lane.world.RaycastClosest({0, 0, 8}, {0, 0, -1}, 10, kAllLayers, TriggerMode::Ignore, hit));
  EXPECT_EQ(hit.collider, lane.wall);
  EXPECT_NEAR(hit.distance, 2.5f, 1e-3f);
}

TEST(PhysicsQueries, ClosestCastReportsNearestAndAllHitsAreSortedThenTruncated) {
  Lane lane;
  CastHit closest;
  ASSERT_TRUE(lane.world.SphereCastClosest({0, 0, 0}, 0.5f, {0, 0, 1}, 20, kAllLayers, TriggerMode::Collide, closest));
  EXPECT_EQ(closest.collider, lane.trigger);
  EXPECT_NEAR(closest.distance, 2.0f, 0.01f);

  std::array<CastHit, 4> hits{};
  ASSERT_EQ(lane.world.SphereCastAll({0, 0, 0}, 0.5f, {0, 0, 1}, 20, kAllLayers, TriggerMode::Collide, hits), 3);
  EXPECT_EQ(hits[0].collider, lane.trigger);
  EXPECT_EQ(hits[1].collider, lane.wall);
  EXPECT_EQ(hits[2].collider, lane.unit);
  EXPECT_NEAR(hits[1].distance, 4.0f, 0.01f);
  EXPECT_NEAR(hits[2].distance, 7.0f, 0.01f);
  EXPECT_NEAR(hits[2].normal.z, -1.0f, 0.01f);

  // A buffer of two keeps the two nearest and leaves the rest of a larger span alone.
  std::array<CastHit, 3> two{};
  two[2].distance = 99.0f;
  ASSERT_EQ(lane.world.SphereCastAll({0, 0, 0}, 0.5f, {0, 0, 1}, 20, kAllLayers, TriggerMode::Collide,
                                     std::span<CastHit>(two).first(2)),
            2);
  EXPECT_EQ(two[0].collider, lane.trigger);
  EXPECT_EQ(two[1].collider, lane.wall);
  EXPECT_EQ(two[2].distance, 99.0f);
}

TEST(PhysicsQueries, EqualDistancesAreOrderedByColliderAndTheBufferKeepsTheFirst) {
  PhysicsWorld world;
  // Five spheres met at the same distance; slot order breaks the tie, and a reused slot keeps its place.
  std::array<ColliderHandle, 5> row{};
  for (int i = 0; i < 5; ++i) row[static_cast<std::size_t>(i)] = TestSupport::AddSphere(world, {2.0f - i, 0, 5}, 0.4f);
  world.DestroyCollider(row[1]);
  row[1] = TestSupport::AddSphere(world, {1.0f, 0, 5}, 0.4f);  // reuses its slot with a new generation

  std::array<CastHit, 3> hits{};
  const int count = world.BoxCastAll({0, 0, 0}, {3, 1, 0.1f}, glm::quat(1, 0, 0, 0), {0, 0, 1}, 10, kAllLayers,
                                     TriggerMode::Collide, hits);
  ASSERT_EQ(count, 3);
  EXPECT_EQ(hits[0].collider, row[0]);
  EXPECT_EQ(hits[1].collider, row[1]);
  EXPECT_EQ(hits[2].collider, row[2]);
  for (const CastHit& hit : hits) EXPECT_NEAR(hit.distance, 4.5f, 0.01f);
}

TEST(PhysicsQueries, StartOverlapsHaveDistanceZeroAndZeroLengthCastsReportNothing) {
  Lane lane;
  std::array<CastHit, 4> hits{};
  // Starts inside the wall: the wall at 0, then the unit further on.
  const int count = lane.world.SphereCastAll({0, 0, 5}, 0.5f, {0, 0, 1}, 10, kAllLayers, TriggerMode::Ignore, hits);
  ASSERT_EQ(count, 2);
  EXPECT_EQ(hits[0].collider, lane.wall);
  EXPECT_EQ(hits[0].distance, 0.0f);
  EXPECT_EQ(hits[0].point, glm::vec3(0, 0, 5));
  EXPECT_EQ(hits[0].normal, glm::vec3(0, 0, -1));
  EXPECT_EQ(hits[1].collider, lane.unit);

  CastHit closest;
  ASSERT_TRUE(lane.world.SphereCastClosest({0, 0, 5}, 0.5f, {0, 0, 1}, 10, kAllLayers, TriggerMode::Ignore, closest));
  EXPECT_EQ(closest.collider, lane.wall);
  EXPECT_EQ(closest.distance, 0.0f);

  // Zero length or zero direction: nothing, even inside the wall.
  EXPECT_EQ(lane.world.SphereCastAll({0, 0, 5}, 0.5f, {0, 0, 1}, 0, kAllLayers, TriggerMode::Collide, hits), 0);
  EXPECT_EQ(lane.world.SphereCastAll({0, 0, 5}, 0.5f, {0, 0, 0}, 10, kAllLayers, TriggerMode::Collide, hits), 0);
  EXPECT_EQ(lane.world.BoxCastAll({0, 0, 5}, {1, 1, 1}, glm::quat(1, 0, 0, 0), {0, 0, 1}, 0, kAllLayers,
                                  TriggerMode::Collide, hits),
            0);
  EXPECT_FALSE(lane.world.SphereCastClosest({0, 0, 5}, 0.5f, {0, 0, 0}, 10, kAllLayers, TriggerMode::Collide, closest));
}

TEST(PhysicsQueries, OneHitPerColliderEvenForATriangleMesh) {
  PhysicsWorld world;
  // A closed box mesh: a cast through it crosses its front and back faces.
  const ColliderHandle mesh = world.CreateCollider(
      {.shape = ShapeDef::Mesh(TestSupport::BoxMesh({0, 0, 0}, {1, 1, 1})), .position = {0, 0, 5}});
  ASSERT_TRUE(world.IsValid(mesh));
  std::array<CastHit, 8> hits{};
  ASSERT_EQ(world.SphereCastAll({0, 0, 0}, 0.25f, {0, 0, 1}, 10, kAllLayers, TriggerMode::Collide, hits), 1);
  EXPECT_EQ(hits[0].collider, mesh);
  EXPECT_NEAR(hits[0].distance, 3.75f, 0.01f);
  EXPECT_NEAR(hits[0].normal.z, -1.0f, 0.01f);
}

TEST(PhysicsQueries, OrientedBoxCastUsesItsRotation) {
  PhysicsWorld world;
  // A thin post beside the path: the axis-aligned box (half width 1) passes it,
  // the box turned 45 degrees about y (half diagonal 1.414) clips it.
  const ColliderHandle post = TestSupport::AddSphere(world, {1.25f, 0, 5}, 0.1f);
  std::array<CastHit, 2> hits{};
  const glm::vec3 half{1, 0.5f, 1};
  EXPECT_EQ(
      world.BoxCastAll({0, 0, 0}, half, glm::quat(1, 0, 0, 0), {0, 0, 1}, 10, kAllLayers, TriggerMode::Collide, hits),
      0);
  const glm::quat turned = glm::angleAxis(glm::radians(45.0f), glm::vec3(0, 1, 0));
  ASSERT_EQ(world.BoxCastAll({0, 0, 0}, half, turned, {0, 0, 1}, 10, kAllLayers, TriggerMode::Collide, hits), 1);
  EXPECT_EQ(hits[0].collider, post);
  // The front edge x + z = 1.414 meets the post when 1.25 + 5 - d - 1.414 = 0.1 * 1.414.
  EXPECT_NEAR(hits[0].distance, 4.6944f, 0.02f);
}

TEST(PhysicsQueries, OverlapSphereKeepsTheNearestAndFollowsMaskAndTriggers) {
  PhysicsWorld world;
  std::array<ColliderHandle, 4> ring{};
  // Created far to near, so handle order is the opposite of distance order.
  for (int i = 0; i < 4; ++i)
    ring[static_cast<std::size_t>(i)] = TestSupport::AddSphere(world, {4.0f - i, 0, 0}, 0.5f, kUnit);
  const ColliderHandle trigger = TestSupport::AddSphere(world, {0, 0, 0.5f}, 0.5f, kUnit, true);
  TestSupport::AddSphere(world, {0, 0, -1}, 0.5f, kWall);

  std::array<ColliderHandle, 3> found{};
  ASSERT_EQ(world.OverlapSphere({0, 0, 0}, 4.0f, Bit(kUnit), TriggerMode::Ignore, found), 3);
  EXPECT_EQ(found[0], ring[3]);
  EXPECT_EQ(found[1], ring[2]);
  EXPECT_EQ(found[2], ring[1]);

  std::array<ColliderHandle, 8> all{};
  EXPECT_EQ(world.OverlapSphere({0, 0, 0}, 4.0f, Bit(kUnit), TriggerMode::Collide, all), 5);
  EXPECT_EQ(all[0], trigger);
  EXPECT_EQ(world.OverlapSphere({0, 0, 0}, 4.0f, kAllLayers, TriggerMode::Ignore, all), 5);
  // A sphere that stops short of a collider's surface does not overlap it.
  EXPECT_EQ(world.OverlapSphere({4, 0, 1.2f}, 0.6f, kAllLayers, TriggerMode::Collide, all), 0);

  const glm::quat turned = glm::angleAxis(glm::radians(45.0f), glm::vec3(0, 1, 0));
  EXPECT_EQ(world.OverlapBox({4, 0, 0}, {0.2f, 0.2f, 0.2f}, turned, kAllLayers, TriggerMode::Collide, all), 1);
  EXPECT_EQ(all[0], ring[0]);
}

TEST(PhysicsQueries, CollidersAreQueriedWhereTheyWereLastPutWithTheirShapeOffset) {
  PhysicsWorld world;
  const ColliderHandle capsule =
      world.CreateCollider({.shape = {.type = ShapeType::Capsule, .radius = 0.5f, .height = 2.0f, .center = {0, 1, 0}},
                            .position = {0, 0, 5}});
  CastHit hit;
  // The capsule stands on its position: a ray at knee height hits it, one below its feet does not.
  EXPECT_TRUE(world.RaycastClosest({0, 0.5f, 0}, {0, 0, 1}, 10, kAllLayers, TriggerMode::Collide, hit));
  EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
  EXPECT_FALSE(world.RaycastAny({0, -0.1f, 0}, {0, 0, 1}, 10, kAllLayers, TriggerMode::Collide));

  world.SetColliderPose(capsule, {3, 0, 5}, glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1)));
  EXPECT_FALSE(world.RaycastAny({0, 0.5f, 0}, {0, 0, 1}, 10, kAllLayers, TriggerMode::Collide));
  const Pose pose = world.GetColliderPose(capsule);
  EXPECT_NEAR(glm::distance(pose.position, glm::vec3(3, 0, 5)), 0.0f, 1e-5f);
  // Turned 90 degrees about z, the capsule now lies along -x from its position.
  const Bounds bounds = world.GetColliderBounds(capsule);
  EXPECT_NEAR(bounds.min.x, 1.0f, 1e-3f);
  EXPECT_NEAR(bounds.max.x, 3.0f, 1e-3f);

  world.SetColliderScale(capsule, {2, 2, 2});
  EXPECT_NEAR(world.GetColliderBounds(capsule).min.x, -1.0f, 1e-3f);
  EXPECT_TRUE(world.RaycastAny({1, 0, 0}, {0, 0, 1}, 10, kAllLayers, TriggerMode::Collide));
  world.SetColliderEnabled(capsule, false);
  EXPECT_FALSE(world.RaycastAny({1, 0, 0}, {0, 0, 1}, 10, kAllLayers, TriggerMode::Collide));
}
