/*
 * Drives agents over a navigation mesh built from scene objects and checks where their objects end
 * up. BuildLevel sets up the geometry and the component that builds the mesh; the mesh appears
 * once the scene is stepped, so the tests step before giving a destination. Later steps move the
 * agent and its object together. Arrival is checked at y 0.1, with a tolerance of 0.3 on the whole
 * distance.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Engine/Core/Log.h"
#include "Engine/Navigation/NavMeshAgent.h"
#include "Engine/Navigation/NavigationMesh.h"
#include "Engine/Navigation/NavigationStatic.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/MeshCollider.h"
#include "Support/NavigationBuilders.h"
#include "Support/NavigationScene.h"

using namespace Engine;
using TestSupport::NavigationScene;

namespace {

// A floor of ±10 m with a wall across the middle (x from -3 to 3, z from -0.5 to 0.5), marked as
// navigation geometry, and the level component that builds the mesh when the scene starts.
void BuildLevel(NavigationScene& s) {
  GameObject& floor = s.Make("Floor");
  floor.AddComponent<MeshCollider>().SetMesh(TestSupport::QuadMesh(10.0f));
  floor.AddComponent<NavigationStatic>();
  // Centred 1 above the floor with a height of 2, so the wall stands on the floor.
  GameObject& wall = s.Make("Wall", {0, 1, 0});
  wall.AddComponent<BoxCollider>().SetSize({6, 2, 1});
  wall.AddComponent<NavigationStatic>();
  s.Make("Level").AddComponent<NavigationMesh>();
}

}  // namespace

TEST(NavMeshAgent, WalksItsObjectAroundTheWallFacingWhereItGoes) {
  NavigationScene s;
  GameObject& unit = s.Make("Unit", {0.5f, 0, -5});
  // Added before the level exists, so the agent has to find its place later, when the mesh
  // appears.
  auto& agent = unit.AddComponent<NavMeshAgent>();
  BuildLevel(s);
  EXPECT_FALSE(agent.IsOnNavMesh()) << "no mesh before the level starts";
  s.Step();
  ASSERT_NE(s.navigation.Mesh(), nullptr);
  ASSERT_TRUE(agent.IsOnNavMesh()) << "placed when the mesh was built";

  ASSERT_TRUE(agent.SetDestination({0, 0, 5}));
  float facing = 1.0f;
  for (int frame = 0; frame < 60 * 6; ++frame) {
    s.Step();
    const glm::vec3 v = agent.Velocity();
    // Leaves out the start and slow movement and keeps the worst alignment seen. The limit of 0.8
    // is a cosine, about 37 degrees off.
    if (frame > 30 && glm::length(glm::vec2(v.x, v.z)) > 2.0f)
      facing = std::min(facing, glm::dot(unit.GetTransform().Forward(), glm::normalize(glm::vec3(v.x, 0, v.z))));
  }
  EXPECT_LT(glm::distance(unit.GetTransform().Position(), glm::vec3(0, 0.1f, 5)), 0.3f);
  EXPECT_GT(facing, 0.8f) << "it turns to face its velocity while walking";
}

TEST(NavMeshAgent, StopsMovesAgainAndFollowsItsObjectWhenMovedByCode) {
  NavigationScene s;
  BuildLevel(s);
  GameObject& unit = s.Make("Unit", {-6, 0, -5});
  auto& agent = unit.AddComponent<NavMeshAgent>();
  s.Step();
  ASSERT_TRUE(agent.SetDestination({6, 0, -5}));
  s.Step(30);
  agent.SetStopped(true);
  // Clears the remaining speed as well, so the position recorded next is where the agent should
  // stay.
  agent.SetVelocity(glm::vec3(0.0f));
  const glm::vec3 heldAt = unit.GetTransform().Position();
  s.Step(30);
  EXPECT_LT(glm::distance(unit.GetTransform().Position(), heldAt), 0.01f);

  // A new destination is enough to end the stop; SetStopped(false) is not called.
  ASSERT_TRUE(agent.SetDestination({-6, 0, -8}));
  s.Step(60 * 3);
  EXPECT_LT(glm::distance(unit.GetTransform().Position(), glm::vec3(-6, 0.1f, -8)), 0.3f) << "moving again";

  // A push in code: the agent goes on from where its object now is.
  unit.GetTransform().SetPosition({0, 0, -8});
  ASSERT_TRUE(agent.SetDestination({0, 0, -3}));
  s.Step(60 * 3);
  EXPECT_LT(glm::distance(unit.GetTransform().Position(), glm::vec3(0, 0.1f, -3)), 0.3f);

  // Moving by an offset moves the object at once, along the surface.
  ASSERT_TRUE(agent.Move({0, 0, 5}));
  EXPECT_NEAR(unit.GetTransform().Position().z, -1.1f, 0.2f) << "stopped by the wall";

  // Disabled, it stands still.
  agent.SetDestination({-6, 0, 8});
  agent.SetEnabled(false);
  const glm::vec3 parked = unit.GetTransform().Position();
  s.Step(60);
  EXPECT_EQ(unit.GetTransform().Position(), parked);
  EXPECT_FALSE(agent.IsOnNavMesh());
  agent.SetEnabled(true);
  s.Step(60 * 6);
  EXPECT_LT(glm::distance(unit.GetTransform().Position(), glm::vec3(-6, 0.1f, 8)), 0.3f) << "resumed";
}

TEST(NavMeshAgent, TheMeshComesWithTheLevelAndGoesWithIt) {
  NavigationScene s;
  BuildLevel(s);
  GameObject& unit = s.Make("Unit", {-6, 0, -5});
  auto& agent = unit.AddComponent<NavMeshAgent>();
  s.Step();
  NavMeshHit hit;
  // The point lies inside the wall, so the nearest mesh may be on either side of it; hence the
  // absolute value of z below.
  EXPECT_TRUE(s.navigation.SamplePosition({0, 0, 0.2f}, 2.0f, kAllAreas, hit));
  EXPECT_NEAR(std::abs(hit.position.z), 1.1f, 0.2f) << "the wall is cut out of the floor";
  // Floor and wall stay, but the mesh goes with the Level object: after the next step the agent is
  // off the mesh, and setting a destination or sampling a position fails.
  s.scenes.ActiveScene().Find("Level")->Destroy();
  s.Step();
  EXPECT_EQ(s.navigation.Mesh(), nullptr);
  EXPECT_FALSE(agent.IsOnNavMesh());
  EXPECT_FALSE(agent.SetDestination({0, 0, 5}));
  EXPECT_FALSE(s.navigation.SamplePosition({0, 0, 0}, 2.0f, kAllAreas, hit));
}
