/*
 * Drives a Crowd of agents over built navigation meshes in fixed frames of 1/60 s and checks where
 * the agents end up, how fast they move and what they avoid on the way. Nothing moves until Update
 * is called, except through Move, Warp or SetVelocity, so a test creates agents, gives them
 * destinations, steps the crowd and reads positions back through handles. Most scenes use a floor
 * with a wall across its middle; the others lay out their own sources. Limits on time and distance
 * are loose enough for acceleration and cell rounding, while exact comparisons are kept for values
 * that no step may have changed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "Engine/Navigation/Crowd.h"
#include "Support/NavigationBuilders.h"

using namespace Engine;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// The mesh is declared before the crowd because members are initialised in that order and the
// crowd is constructed from *mesh. Destruction runs the other way, so the crowd goes before the
// mesh it was given.
struct WallWorld {
  std::unique_ptr<NavMesh> mesh = TestSupport::FloorWithWall();
  Crowd crowd{*mesh};

  // Runs frames until the agent is within `near` metres of `target` or `seconds` pass; returns the time taken.
  float WalkUntilNear(NavAgentHandle agent, glm::vec3 target, float near, float seconds) {
    // A result below `seconds` means the agent got near in time; one at or above it means the wait
    // ran out. Callers therefore compare the result with the same limit they passed in.
    float t = 0.0f;
    while (t < seconds && glm::distance(crowd.Position(agent), target) > near) {
      crowd.Update(kFrame);
      t += kFrame;
    }
    return t;
  }
  void Run(float seconds) {
    // Rounding matters here: 0.5 s divided by 1/60 s should give 30 frames, but the float quotient
    // may fall just under 30, and plain truncation would then drop a frame.
    for (int i = 0; i < static_cast<int>(std::lround(seconds / kFrame)); ++i) crowd.Update(kFrame);
  }
};

// True inside the wall grown by the agent radius less a small tolerance.
bool InsideWall(glm::vec3 p) { return std::abs(p.x) < 3.3f && std::abs(p.z) < 0.8f; }

}  // namespace

TEST(Crowd, AnAgentReachesADestinationAroundTheWall) {
  WallWorld world;
  const NavAgentHandle agent = world.crowd.CreateAgent({.position = {0.5f, 0, -5}, .speed = 4.0f});
  ASSERT_TRUE(world.crowd.IsOnNavMesh(agent));
  ASSERT_TRUE(world.crowd.SetDestination(agent, {0, 0, 5}));

  float widest = 0.0f;
  bool touchedWall = false;
  float t = 0.0f;
  // The loop waits for the destination the crowd itself holds, which may differ slightly from the
  // requested point because the surface is built from cells. The check after the loop uses the
  // requested point with 0.3 m instead of 0.2 m to leave room for that difference.
  const glm::vec3 target = world.crowd.Destination(agent);
  while (t < 10.0f && glm::distance(world.crowd.Position(agent), target) > 0.2f) {
    world.crowd.Update(kFrame);
    t += kFrame;
    const glm::vec3 p = world.crowd.Position(agent);
    // Checked after every frame, since a path that cuts through the wall could still end at the
    // right place.
    touchedWall |= InsideWall(p);
    // Only frames in which the agent is level with the wall count, so a wide swing before or after
    // it cannot pass for a way around its end.
    if (std::abs(p.z) < 0.5f) widest = std::max(widest, std::abs(p.x));
  }
  EXPECT_LT(glm::distance(world.crowd.Position(agent), glm::vec3(0, 0, 5)), 0.3f);
  EXPECT_FALSE(touchedWall);
  EXPECT_GT(widest, 3.3f) << "it passed the wall at one of its ends";
  // The path is about 2 x hypot(3.6, 5) = 12.3 m long; at 4 m/s with acceleration that takes ~3-4.5 s.
  EXPECT_GT(t, 3.0f);
  EXPECT_LT(t, 4.5f);
}

TEST(Crowd, AStoppedAgentHoldsAndMovesAgainWhenGivenANewDestination) {
  WallWorld world;
  const NavAgentHandle agent = world.crowd.CreateAgent({.position = {-6, 0, -5}});
  ASSERT_TRUE(world.crowd.SetDestination(agent, {6, 0, -5}));
  world.Run(0.5f);
  // Proves the agent was really walking, otherwise the hold tested below would pass for an agent
  // that never started.
  EXPECT_GT(glm::length(world.crowd.Velocity(agent)), 1.0f);

  world.crowd.SetStopped(agent, true);
  // Stopping is followed by an explicit zero velocity so that no slowing down carries the agent
  // past the position recorded next, which has to hold within 1 cm for a second.
  world.crowd.SetVelocity(agent, glm::vec3(0.0f));
  EXPECT_EQ(world.crowd.Velocity(agent), glm::vec3(0.0f)) << "zeroing takes effect at once";
  const glm::vec3 heldAt = world.crowd.Position(agent);
  world.Run(1.0f);
  EXPECT_LT(glm::distance(world.crowd.Position(agent), heldAt), 0.01f);
  EXPECT_TRUE(world.crowd.HasPath(agent)) << "stopping keeps the destination";

  // A new destination clears the stop: the agent walks again.
  ASSERT_TRUE(world.crowd.SetDestination(agent, {-6, 0, -8}));
  EXPECT_FALSE(world.crowd.IsStopped(agent));
  // The goal's height is 0.1 because the walkable surface can lie up to one cell height above the
  // floor, and the distance is measured in all three axes.
  EXPECT_LT(world.WalkUntilNear(agent, {-6, 0.1f, -8}, 0.3f, 5.0f), 5.0f);

  // Resuming a stopped agent heads for its destination again; clearing the path halts it for good.
  ASSERT_TRUE(world.crowd.SetDestination(agent, {6, 0, -8}));
  world.crowd.SetStopped(agent, true);
  // A full second of standing gives the agent time to lose its speed, so the speed measured after
  // resuming comes from walking again.
  world.Run(1.0f);
  world.crowd.SetStopped(agent, false);
  world.Run(0.5f);
  EXPECT_GT(glm::length(world.crowd.Velocity(agent)), 1.0f);
  world.crowd.ClearPath(agent);
  // The agent was moving when its path was cleared, so it gets 1.5 s to come to rest before its
  // speed is compared with nearly zero.
  world.Run(1.5f);
  EXPECT_FALSE(world.crowd.HasPath(agent));
  EXPECT_LT(glm::length(world.crowd.Velocity(agent)), 0.01f);
}

TEST(Crowd, MoveByAnOffsetSlidesAlongTheSurface) {
  WallWorld world;
  const NavAgentHandle agent = world.crowd.CreateAgent({.position = {0, 0, -3}});
  // Straight into the wall: it stops at the wall's walkable edge.
  ASSERT_TRUE(world.crowd.Move(agent, {0, 0, 3}));
  glm::vec3 p = world.crowd.Position(agent);
  EXPECT_NEAR(p.x, 0.0f, 0.05f);
  EXPECT_NEAR(p.z, -1.1f, 0.2f);
  // Diagonally into it: it slides along.
  ASSERT_TRUE(world.crowd.Move(agent, {2, 0, 2}));
  p = world.crowd.Position(agent);
  EXPECT_NEAR(p.x, 2.0f, 0.05f);
  EXPECT_NEAR(p.z, -1.1f, 0.2f);
  // In the open the full offset applies.
  ASSERT_TRUE(world.crowd.Move(agent, {0, 0, -2}));
  // Compared with the position before the move rather than a fixed number, because the edge is
  // only known to within 0.2 m while the offset itself must be exact to 1 cm.
  EXPECT_NEAR(world.crowd.Position(agent).z, p.z - 2.0f, 0.01f);
}

TEST(Crowd, DisabledAndOffMeshAgentsDoNotMove) {
  WallWorld world;
  // The point lies far outside the floor. Creating the agent still yields a usable handle; it is
  // simply not on the mesh, and both requests below report failure until a warp puts it there.
  const NavAgentHandle off = world.crowd.CreateAgent({.position = {40, 0, 40}});
  EXPECT_FALSE(world.crowd.IsOnNavMesh(off));
  EXPECT_FALSE(world.crowd.SetDestination(off, {0, 0, -5}));
  EXPECT_FALSE(world.crowd.Move(off, {1, 0, 0}));
  world.crowd.Warp(off, {5, 0, -5});
  EXPECT_TRUE(world.crowd.IsOnNavMesh(off)) << "warped back onto the mesh";

  const NavAgentHandle agent = world.crowd.CreateAgent({.position = {-6, 0, -5}});
  ASSERT_TRUE(world.crowd.SetDestination(agent, {-6, 0, 5}));
  world.Run(0.5f);
  world.crowd.SetEnabled(agent, false);
  const glm::vec3 heldAt = world.crowd.Position(agent);
  // A disabled agent counts as off the mesh even though its position still lies over walkable
  // floor.
  EXPECT_FALSE(world.crowd.IsOnNavMesh(agent));
  world.Run(1.0f);
  // Exact equality is intended: a disabled agent must be left out of the update altogether, not
  // merely move very little.
  EXPECT_EQ(world.crowd.Position(agent), heldAt);
  world.crowd.SetEnabled(agent, true);
  EXPECT_LT(world.WalkUntilNear(agent, {-6, 0.1f, 5}, 0.3f, 5.0f), 5.0f) << "enabling resumes the destination";

  world.crowd.DestroyAgent(agent);
  EXPECT_FALSE(world.crowd.IsValid(agent));
  // The agent that was warped back is the one still counted.
  EXPECT_EQ(world.crowd.AgentCount(), 1);
  const NavAgentHandle reused = world.crowd.CreateAgent({.position = {0, 0, -5}});
  // A freed slot is used again, so the index alone does not identify an agent. The old handle has
  // to stay invalid even while a new agent occupies the same index, otherwise code holding it
  // would steer a stranger.
  EXPECT_EQ(reused.Index(), agent.Index());
  EXPECT_FALSE(world.crowd.IsValid(agent));
}

TEST(Crowd, AreaMasksKeepAgentsOffExcludedAreas) {
  NavMeshBuildSettings settings;
  // The position in this list is the area number: the last argument of each Add below refers to
  // it, and bit n of an area mask admits area n. Both areas cost the same, so only the mask can
  // keep an agent off the strip.
  settings.areas = {{"Walkable", 1.0f}, {"Forbidden", 1.0f}};
  NavMeshSource source;
  // Two rooms (x from -5 to 5) joined across z from -1 to 1 by a forbidden strip
  // (x from -5 to 2) and a walkable passage beside it (x from 2 to 5).
  source.Add(*TestSupport::QuadMesh(5), glm::translate(glm::mat4(1.0f), {0, 0, -6}), 0);
  source.Add(*TestSupport::QuadMesh(5), glm::translate(glm::mat4(1.0f), {0, 0, 6}), 0);
  // A quad of half-size 1 is scaled and then moved: centre -1.5 with half-width 3.5 gives x from
  // -5 to 2. The passage below uses centre 3.5 and half-width 1.5 for x from 2 to 5.
  source.Add(*TestSupport::QuadMesh(1), glm::scale(glm::translate(glm::mat4(1.0f), {-1.5f, 0, 0}), {3.5f, 1, 1}), 1);
  source.Add(*TestSupport::QuadMesh(1), glm::scale(glm::translate(glm::mat4(1.0f), {3.5f, 0, 0}), {1.5f, 1, 1}), 0);
  const auto mesh = NavMesh::Build(source, settings);
  ASSERT_TRUE(mesh);
  Crowd crowd(*mesh);
  const NavAgentHandle agent = crowd.CreateAgent({.position = {0, 0, -4}, .areaMask = 1u << 0});
  ASSERT_TRUE(crowd.SetDestination(agent, {0, 0, 4}));
  bool onForbidden = false;
  for (int i = 0; i < 60 * 15; ++i) {
    crowd.Update(kFrame);
    const glm::vec3 p = crowd.Position(agent);
    // The limits lie 0.1 m inside the strip's edges at z = -1, z = 1 and x = 2, so an agent
    // brushing the border in the passage is not counted as being on the strip.
    onForbidden |= std::abs(p.z) < 0.9f && p.x < 1.9f;
  }
  EXPECT_FALSE(onForbidden);
  EXPECT_LT(glm::distance(crowd.Position(agent), glm::vec3(0, 0.1f, 4)), 0.3f) << "it took the detour";

  // The mask is widened before the new destination is set, so that the path back is searched with
  // both areas allowed. At equal cost the straight line at x = 0 is shorter than the passage, and
  // it crosses the strip.
  crowd.SetAreaMask(agent, kAllAreas);
  ASSERT_TRUE(crowd.SetDestination(agent, {0, 0, -4}));
  bool crossed = false;
  for (int i = 0; i < 60 * 6; ++i) {
    crowd.Update(kFrame);
    const glm::vec3 p = crowd.Position(agent);
    crossed |= std::abs(p.z) < 0.9f && p.x < 1.9f;
  }
  EXPECT_TRUE(crossed) << "with every area allowed it goes straight across";
}

TEST(Crowd, TheLowerPriorityAgentMakesWay) {
  // Two agents walking head-on along the same line: the one with the higher
  // priority number moves aside further.
  WallWorld world;
  const NavAgentHandle important = world.crowd.CreateAgent({.position = {-8, 0, -6}, .avoidancePriority = 0});
  const NavAgentHandle yielding = world.crowd.CreateAgent({.position = {8, 0, -6}, .avoidancePriority = 99});
  ASSERT_TRUE(world.crowd.SetDestination(important, {8, 0, -6}));
  ASSERT_TRUE(world.crowd.SetDestination(yielding, {-8, 0, -6}));
  float importantAside = 0.0f, yieldingAside = 0.0f;
  for (int i = 0; i < 60 * 6; ++i) {
    world.crowd.Update(kFrame);
    // Both agents walk along z = -6, so z + 6 is the sideways distance from the line. The largest
    // value is kept because each returns to the line once they have passed.
    importantAside = std::max(importantAside, std::abs(world.crowd.Position(important).z + 6));
    yieldingAside = std::max(yieldingAside, std::abs(world.crowd.Position(yielding).z + 6));
  }
  EXPECT_GT(yieldingAside, importantAside);
  EXPECT_EQ(world.crowd.AvoidancePriority(yielding), 99);
  world.crowd.SetAvoidancePriority(yielding, 500);
  EXPECT_EQ(world.crowd.AvoidancePriority(yielding), 99) << "clamped";
}

TEST(Crowd, TheSameDestinationAgainKeepsThePathAndStillArrives) {
  // Asking for the point an agent already heads for must not stall it, and must not swallow a
  // request that matters: one after a stop, a cleared path or a warp.
  struct Case {
    const char* name;
    // A plain function pointer is enough because the lambdas below capture nothing; each receives
    // the crowd and agent it acts on.
    void (*before)(Crowd&, NavAgentHandle);  // done once, half a second into the walk
  };
  const Case cases[] = {
      {"asked again", [](Crowd&, NavAgentHandle) {}},
      {"after a stop", [](Crowd& crowd, NavAgentHandle agent) { crowd.SetStopped(agent, true); }},
      {"after a cleared path", [](Crowd& crowd, NavAgentHandle agent) { crowd.ClearPath(agent); }},
      {"after a warp back", [](Crowd& crowd, NavAgentHandle agent) { crowd.Warp(agent, {0.5f, 0, -5}); }},
  };
  const glm::vec3 target{0, 0, 5};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Every case gets its own world, so a stop or warp in one cannot affect the next.
    WallWorld world;
    const NavAgentHandle agent = world.crowd.CreateAgent({.position = {0.5f, 0, -5}, .speed = 4.0f});
    ASSERT_TRUE(world.crowd.SetDestination(agent, target));
    world.Run(0.5f);
    c.before(world.crowd, agent);
    // Time counts from after the half second already walked. The warp case therefore has to fit
    // the whole walk from the start point into the limit, while the others have part of it behind
    // them.
    float t = 0.0f;
    bool touchedWall = false;
    while (t < 10.0f && glm::distance(world.crowd.Position(agent), world.crowd.Destination(agent)) > 0.2f) {
      // Repeating the request before each update is the point of the test. If every call restarted
      // the path search or the acceleration, the agent would crawl or stand still and overrun the
      // time limit.
      ASSERT_TRUE(world.crowd.SetDestination(agent, target)) << "every frame, as a mover that writes its target does";
      world.crowd.Update(kFrame);
      t += kFrame;
      touchedWall |= InsideWall(world.crowd.Position(agent));
    }
    EXPECT_LT(glm::distance(world.crowd.Position(agent), glm::vec3(0, 0, 5)), 0.3f);
    EXPECT_FALSE(touchedWall);
    EXPECT_LT(t, 4.5f) << "the walk around the wall takes 3 to 4.5 s";
    // Asking for an unchanged destination must still lift a stop, so it may not be skipped as
    // having nothing to do.
    EXPECT_FALSE(world.crowd.IsStopped(agent));
  }
}

TEST(Crowd, ACrowdWalksAroundObstaclesWithoutWalkingThroughItself) {
  // 48 agents in a block cross a field of pillars to a line, each to its own place on it.
  constexpr float kRadius = 0.4f;
  NavMeshSource source;
  TestSupport::AddFloorSource(source, 20.0f);
  const glm::vec3 pillars[] = {{-5, 1, 5}, {3, 1, 4}, {0, 1, -1}, {-6, 1, -3}, {6, 1, -3}};
  // The half-size of 1.5 m in x and z is the same number the footprint test below uses, so the two
  // must be changed together.
  for (const glm::vec3& p : pillars) TestSupport::AddObstacleSource(source, p, {1.5f, 1, 1.5f});
  const std::unique_ptr<NavMesh> mesh = NavMesh::Build(source, {});
  ASSERT_NE(mesh, nullptr);
  Crowd crowd{*mesh};
  std::vector<NavAgentHandle> agents;
  std::vector<glm::vec3> places;
  for (int row = 0; row < 6; ++row)
    for (int column = 0; column < 8; ++column) {
      const float x = -3.5f + static_cast<float>(column);
      agents.push_back(
          crowd.CreateAgent({.position = {x, 0, 12.0f + static_cast<float>(row)}, .radius = kRadius, .speed = 3.5f}));
      // The front row, at z = 12, goes furthest, to z = -14, and the last row, from z = 17, stops
      // at z = -6.5, so no row has to pass through one that has already arrived. Doubling x
      // spreads the columns from 1 m to 2 m apart.
      places.push_back({x * 2.0f, 0, -14.0f + 1.5f * static_cast<float>(row)});
      ASSERT_TRUE(crowd.SetDestination(agents.back(), places.back()));
    }
  float closest = 10.0f;  // metres between two agents' centres
  int inPillars = 0;
  for (int frame = 0; frame < 60 * 20; ++frame) {
    crowd.Update(kFrame);
    for (std::size_t i = 0; i < agents.size(); ++i) {
      const glm::vec3 p = crowd.Position(agents[i]);
      // Tests the agent's centre against the bare pillar, not grown by the agent's radius. A
      // single hit in any frame fails the test.
      for (const glm::vec3& pillar : pillars)
        inPillars += std::abs(p.x - pillar.x) < 1.5f && std::abs(p.z - pillar.z) < 1.5f ? 1 : 0;
      // Starting at i + 1 visits each pair once, 48 * 47 / 2 = 1128 pairs a frame, and never
      // compares an agent with itself.
      for (std::size_t j = i + 1; j < agents.size(); ++j) {
        const glm::vec3 q = crowd.Position(agents[j]);
        closest = std::min(closest, std::hypot(p.x - q.x, p.z - q.z));
      }
    }
  }
  int arrived = 0;
  for (std::size_t i = 0; i < agents.size(); ++i)
    arrived += glm::distance(crowd.Position(agents[i]), places[i]) < 0.5f ? 1 : 0;
  EXPECT_EQ(arrived, 48);
  EXPECT_EQ(inPillars, 0);
  // The bound is 0.48 m between centres, where two agents just touching would be 0.8 m apart. Some
  // squeezing in the gaps is accepted, but centres that nearly coincide are not.
  EXPECT_GT(closest, 1.2f * kRadius) << "two agents of 0.4 m may press together, never pass through each other";
}

TEST(Crowd, AFullCrowdMakesRoomAndItsAgentsWalkOnAsTheyWere) {
  // Room for two: the third and later agents make the crowd grow twice while the first walks round the wall.
  const std::unique_ptr<NavMesh> mesh = TestSupport::FloorWithWall();
  Crowd crowd{*mesh, 2};
  const NavAgentHandle walker = crowd.CreateAgent({.position = {0.5f, 0, -5}, .speed = 4.0f});
  ASSERT_TRUE(crowd.SetDestination(walker, {0, 0, 5}));
  // Fills the second and last place with an agent that has both a destination and a stop, two
  // pieces of state that growing must carry over.
  const NavAgentHandle stopped = crowd.CreateAgent({.position = {6, 0, -6}});
  ASSERT_TRUE(crowd.SetDestination(stopped, {6, 0, 6}));
  crowd.SetStopped(stopped, true);
  float t = 0.0f;
  // This second counts towards the walker's total time, which is checked against the usual limit
  // once it arrives.
  for (; t < 1.0f; t += kFrame) crowd.Update(kFrame);
  // No update runs between these readings and the comparisons after the new agents join, so any
  // difference would come from growing alone. That is why they are compared exactly.
  const glm::vec3 walkerBefore = crowd.Position(walker);
  const glm::vec3 velocityBefore = crowd.Velocity(walker);
  const glm::vec3 held = crowd.Position(stopped);

  std::vector<NavAgentHandle> late;
  for (int i = 0; i < 5; ++i) {
    late.push_back(crowd.CreateAgent({.position = {-7.0f + 1.5f * static_cast<float>(i), 0, -7}}));
    ASSERT_TRUE(crowd.IsOnNavMesh(late.back())) << "agent " << i << " joined a full crowd";
    ASSERT_TRUE(crowd.SetDestination(late.back(), {-7.0f + 1.5f * static_cast<float>(i), 0, -3}));
  }
  EXPECT_EQ(crowd.AgentCount(), 7);
  EXPECT_EQ(crowd.Position(walker), walkerBefore);
  EXPECT_EQ(crowd.Velocity(walker), velocityBefore) << "the walker keeps its speed through the move";
  EXPECT_TRUE(crowd.IsStopped(stopped));
  EXPECT_TRUE(crowd.HasPath(stopped));

  // Read after the crowd has grown, so the destination must have survived as well as the position.
  const glm::vec3 target = crowd.Destination(walker);
  while (t < 10.0f && glm::distance(crowd.Position(walker), target) > 0.2f) {
    crowd.Update(kFrame);
    t += kFrame;
  }
  EXPECT_LT(t, 4.5f) << "the walk round the wall takes as long as in a crowd that never grew";
  // The late agents joined a second after the walker and have only 4 m to go; the extra second
  // lets the last of them settle.
  for (int i = 0; i < 60; ++i) crowd.Update(kFrame);
  for (std::size_t i = 0; i < late.size(); ++i)
    EXPECT_LT(glm::distance(crowd.Position(late[i]), crowd.Destination(late[i])), 0.5f) << "late agent " << i;
  EXPECT_LT(glm::distance(crowd.Position(stopped), held), 0.01f) << "the stopped agent held";
  // No new destination is given here, so arriving shows that the one set before the crowd grew was
  // kept through both the growth and the stop.
  crowd.SetStopped(stopped, false);
  for (int i = 0; i < 60 * 5; ++i) crowd.Update(kFrame);
  EXPECT_LT(glm::distance(crowd.Position(stopped), glm::vec3(6, 0, 6)), 0.5f) << "resumed, it reaches its destination";
}
