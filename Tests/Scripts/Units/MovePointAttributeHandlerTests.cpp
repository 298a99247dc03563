/*
 * Steps a small movement world frame by frame and checks how a mover turns attribute writes into
 * agent commands. A test writes a speed or move position on the unit, and the mover, subscribed to
 * those attributes, passes it on to the navigation agent. Some effects are checked right after the
 * write, others after stepping. A walk needs a floor under the agent; one test builds it late on
 * purpose.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "Items/Specifics/Attributes/UniqueIdAttribute.h"
#include "Support/MovementWorld.h"
#include "Units/Specifics/Movement/Detail/MoveTargetSampling.h"
#include "Units/Specifics/Movement/MovePointAttributeHandler.h"
#include "Vocabulary/Attributes/GameplayMarkers.h"
#include "Vocabulary/Tags/GameplayTags.h"

using namespace Implementations;
using TestSupport::MovementWorld;
using Units::MovePointAttributeHandler;

namespace {

constexpr int kSecond = 60;  // frames

// Turns the object on last, so the mover already has its navigation, unit, agent and stop distance
// when it starts.
MovePointAttributeHandler& AddMover(MovementWorld::Walker& walker, float stopDistance = 0.3f) {
  auto& mover = walker.object.AddComponent<MovePointAttributeHandler>();
  mover.SetNavigation(walker.navigation);
  mover.SetAttributable(&walker.unit);
  mover.SetNavigationAgent(&walker.agent);
  mover.SetStopDistance(stopDistance);
  walker.object.SetActive(true);
  return mover;
}

bool IsMoving(const Units::Unit& unit) { return unit.ContainAttribute<Gameplay::EffectsTag, Combat::MoveEffectAttribute>(); }

// Leaves out height, so an agent standing above or below the target's y still counts as arrived:
// (0, 1, 0) and (3, 0, 4) are 5 apart.
float FlatDistance(glm::vec3 a, glm::vec3 b) { return glm::distance(glm::vec2(a.x, a.z), glm::vec2(b.x, b.z)); }

}  // namespace

TEST(MovePointAttributeHandler, WalksToItsMovePositionAtTheUnitsSpeedAndMarksTheWalk) {
  MovementWorld s;
  ASSERT_TRUE(s.BuildFloor());
  auto walker = s.MakeWalker("Enemy", {0, 0, -6}, 3.0f);
  AddMover(walker);
  EXPECT_FLOAT_EQ(walker.agent.Speed(), 3.0f);
  walker.speed->SetValue(5.0f);
  EXPECT_FLOAT_EQ(walker.agent.Speed(), 5.0f) << "every new speed reaches the agent";

  walker.movePosition->SetValue({0, 0, 6});
  EXPECT_TRUE(IsMoving(walker.unit));
  // The way is 12 long at speed 5, so 60 frames cover about 5 of it and the whole walk needs some
  // 2.4 of the four seconds stepped.
  s.Step(kSecond);
  EXPECT_TRUE(IsMoving(walker.unit)) << "still on its way";
  s.Step(3 * kSecond);
  EXPECT_LT(FlatDistance(walker.Position(), {0, 0, 6}), 0.3f);
  EXPECT_FALSE(IsMoving(walker.unit)) << "the marker goes once the agent stands still";
  EXPECT_TRUE(walker.agent.IsStopped()) << "arrived within the stop distance";
}

TEST(MovePointAttributeHandler, ADisabledMoverHearsNoChangesAndEnablingAgainListensOnce) {
  MovementWorld s;
  ASSERT_TRUE(s.BuildFloor());
  auto walker = s.MakeWalker("Enemy", {0, 0, -6}, 3.0f);
  auto& mover = AddMover(walker);
  // Taken with the mover enabled, so the counts include its own subscription, and comparing
  // against them leaves other listeners out of the check.
  const std::size_t positionListeners = walker.movePosition->OnChanged.SubscriberCount();
  const std::size_t speedListeners = walker.speed->OnChanged.SubscriberCount();

  mover.SetEnabled(false);
  EXPECT_EQ(walker.movePosition->OnChanged.SubscriberCount(), positionListeners - 1);
  EXPECT_EQ(walker.speed->OnChanged.SubscriberCount(), speedListeners - 1);
  // Both values change while the mover does not listen, so enabling has to read the current values
  // instead of waiting for the next change.
  walker.speed->SetValue(5.0f);
  walker.movePosition->SetValue({0, 0, 6});
  EXPECT_FLOAT_EQ(walker.agent.Speed(), 3.0f) << "a disabled mover copies no speed";
  EXPECT_EQ(mover.RunningMoves(), 0);
  EXPECT_FALSE(IsMoving(walker.unit)) << "a disabled mover starts no walk";

  mover.SetEnabled(true);
  EXPECT_EQ(walker.movePosition->OnChanged.SubscriberCount(), positionListeners);
  EXPECT_EQ(walker.speed->OnChanged.SubscriberCount(), speedListeners);
  EXPECT_FLOAT_EQ(walker.agent.Speed(), 5.0f) << "enabling copies the speed at once";
  s.Step(4 * kSecond);
  EXPECT_LT(FlatDistance(walker.Position(), {0, 0, 6}), 0.3f) << "enabling walks to the move position";
}

TEST(MovePointAttributeHandler, AnOffMeshTargetIsSnappedWithinThreeThenNineThenTwentySevenMetres) {
  MovementWorld s;
  ASSERT_TRUE(s.BuildFloor());  // the floor ends at x = 10 (less the agent's radius)
  auto walker = s.MakeWalker("Enemy", {0, 0, 0});
  AddMover(walker);
  struct Case {
    float x;       // of a target beside the floor
    float radius;  // of the search expected to find it; 0: none does
  };
  // The distance from the floor's edge at x = 10 picks the radius: 11.5 lies 1.5 outside and is
  // found within 3, 16 lies 6 outside and needs 9, 30 lies 20 outside and needs 27, and 40 lies 30
  // outside, beyond the widest search.
  const Case cases[] = {{5.0f, 3.0f}, {11.5f, 3.0f}, {16.0f, 9.0f}, {30.0f, 27.0f}, {40.0f, 0.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    const glm::vec3 target{c.x, 0, 2};
    const Units::Detail::MoveTargetSample sample = Units::Detail::SampleMoveTarget(&s.navigation, walker.agent, target);
    EXPECT_EQ(sample.radius, c.radius);
    // When no search hits, the sample hands back the target itself with radius 0. The tolerance of
    // 1 below takes in the strip that the agent's radius cuts from the mesh edge.
    const glm::vec3 expected = c.radius == 0.0f ? target : glm::vec3(std::min(c.x, 10.0f), 0, 2);
    EXPECT_LT(FlatDistance(sample.point, expected), 1.0f);

    walker.movePosition->SetValue(target);
    if (c.radius > 0.0f) {
      EXPECT_LT(FlatDistance(walker.agent.Destination(), sample.point), 0.05f) << "heads for the mesh point";
    }
  }
}

TEST(MovePointAttributeHandler, ATargetWithinTheStopDistanceStopsTheAgentAndANewOneMovesItAgain) {
  MovementWorld s;
  ASSERT_TRUE(s.BuildFloor());
  auto walker = s.MakeWalker("Enemy", {0, 0, -6});
  AddMover(walker, 0.5f);
  walker.movePosition->SetValue({0, 0, 6});
  s.Step(kSecond / 2);
  ASSERT_GT(glm::length(walker.agent.Velocity()), 0.5f);

  // The new target is 0.2 away, inside the stop distance of 0.5. No step follows before the first
  // checks, so the write itself has to stop the agent and drop its path.
  walker.movePosition->SetValue(walker.Position() + glm::vec3(0.2f, 0, 0));
  EXPECT_TRUE(walker.agent.IsStopped());
  EXPECT_EQ(glm::length(walker.agent.Velocity()), 0.0f);
  EXPECT_FALSE(walker.agent.HasPath());
  s.Step();
  EXPECT_FALSE(IsMoving(walker.unit));
  const glm::vec3 heldAt = walker.Position();
  s.Step(kSecond);
  EXPECT_LT(FlatDistance(walker.Position(), heldAt), 0.05f);

  walker.movePosition->SetValue({4, 0, 6});
  EXPECT_FALSE(walker.agent.IsStopped());
  s.Step(4 * kSecond);
  EXPECT_LT(FlatDistance(walker.Position(), {4, 0, 6}), 0.55f) << "the stopped agent walks again, up to its stop distance";
}

TEST(MovePointAttributeHandler, KeepsOneMoveWhileOffTheMeshAndTheLastTargetWins) {
  MovementWorld s;
  auto walker = s.MakeWalker("Enemy", {0, 0, -6});
  auto& mover = AddMover(walker);
  for (int frame = 0; frame < kSecond; ++frame) {
    // The last of the 60 writes, at frame 59, puts x at 5.9, the target expected once the floor
    // exists.
    walker.movePosition->SetValue({frame * 0.1f, 0, 6});  // a chasing state writes every frame
    s.Step();
  }
  EXPECT_EQ(mover.RunningMoves(), 1) << "each new target replaces the waiting move";
  EXPECT_FALSE(walker.agent.HasPath());

  ASSERT_TRUE(s.BuildFloor());
  s.Step();
  EXPECT_EQ(mover.RunningMoves(), 0);
  EXPECT_LT(FlatDistance(walker.agent.Destination(), {5.9f, 0, 6}), 0.05f);
  s.Step(5 * kSecond);
  EXPECT_LT(FlatDistance(walker.Position(), {5.9f, 0, 6}), 0.3f);
}

TEST(MovePointAttributeHandler, AnInactiveHandlerSetsNoDestinationAndKeepsItsAgentOff) {
  MovementWorld s;
  ASSERT_TRUE(s.BuildFloor());
  auto walker = s.MakeWalker("Enemy", {0, 0, -6});
  auto& mover = AddMover(walker);
  mover.Deactivate();
  EXPECT_FALSE(walker.agent.Enabled());
  walker.movePosition->SetValue({0, 0, 6});
  s.Step(kSecond);
  EXPECT_EQ(mover.RunningMoves(), 0) << "the waiting move gives up once the handler is inactive";
  EXPECT_LT(FlatDistance(walker.Position(), {0, 0, -6}), 0.05f);

  mover.Activate();
  EXPECT_TRUE(walker.agent.Enabled());
  s.Step();
  // The same position was already stored while the handler was inactive, so the walk has to come
  // about although the value does not change.
  walker.movePosition->SetValue({0, 0, 6});
  s.Step(4 * kSecond);
  EXPECT_LT(FlatDistance(walker.Position(), {0, 0, 6}), 0.3f);

  walker.movePosition->SetValue({0, 0, -6});
  walker.object.SetActive(false);
  EXPECT_EQ(mover.RunningMoves(), 0);
}
