/*
 * Walks a unit along a sine-shaped path on a small navigation floor. Setting the unit's move
 * position makes the mover build its path points at once, and stepping the world then moves the
 * unit along them until `IsWalking` turns false. `WaveWorld` wires the mover, seeds the random
 * generator and only then activates the object. The tests compare the points with the formula,
 * then check points off the floor, a change of target and disabling.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include <glm/geometric.hpp>

#include "Engine/Core/Random.h"
#include "Support/MovementWorld.h"
#include "Units/Specifics/Movement/WaveMovePointAttributeHandler.h"
#include "Vocabulary/Attributes/GameplayMarkers.h"
#include "Vocabulary/Tags/GameplayTags.h"

using namespace Implementations;
using TestSupport::MovementWorld;
using Units::WaveMovePointAttributeHandler;

namespace {

// Loops are capped at 10 * 60 = 600 frames, so a walk that never ends fails a check and does not
// hang the test.
constexpr int kSecond = 60;  // frames
constexpr unsigned kSeed = 5;

// Leaves the height out, so a point that sits slightly above or below the floor still compares
// equal.
float FlatDistance(glm::vec3 a, glm::vec3 b) { return glm::distance(glm::vec2(a.x, a.z), glm::vec2(b.x, b.z)); }

// A balloon on a floor of ±`half` metres at (0, 0, -10), its wave mover enabled.
struct WaveWorld {
  // The order of these members matters: `Make` needs `s`, and `mover` is a component added to the
  // finished `walker`.
  MovementWorld s;
  MovementWorld::Walker walker;
  WaveMovePointAttributeHandler& mover;

  explicit WaveWorld(float half = 15.0f, int pointsCount = 10, float amplitude = 2.0f)
      : walker(Make(s, half)), mover(walker.object.AddComponent<WaveMovePointAttributeHandler>()) {
    mover.SetAttributable(&walker.unit);
    mover.SetNavigationAgent(&walker.agent);
    mover.SetNavigation(walker.navigation);
    mover.SetWave(pointsCount, 1.0f, amplitude);
    mover.SetStopDistance(0.5f);
    // Seeded right before activation, so the random numbers drawn from there on are the same in
    // every run.
    Engine::Random::InitState(kSeed);
    walker.object.SetActive(true);
  }

  static MovementWorld::Walker Make(MovementWorld& s, float half) {
    s.BuildFloor(half);
    return s.MakeWalker("Balloon", {0, 0, -10}, 4.0f);
  }
};

}  // namespace

TEST(WaveMovePointAttributeHandler, BuildsTheSinePathAndWalksItToTheTarget) {
  WaveWorld w;
  const float phase = w.mover.SinOffset();
  EXPECT_GE(phase, 0.0f);
  EXPECT_LE(phase, 6.28f);
  EXPECT_TRUE(w.mover.PathPoints().empty()) << "a target at the agent's own position is ignored";
  w.walker.movePosition->SetValue({0, 0, 10});
  const auto& points = w.mover.PathPoints();
  // Ten segments have eleven ends, counting both the start and the target.
  ASSERT_EQ(points.size(), 11u);
  for (int k = 0; k <= 10; ++k) {
    SCOPED_TRACE(k);
    // The walk runs along z, so the swing shows in x. The 20 m are cut into steps of 2 m: k = 5
    // lies at z = 0, half a period on, with x = 2 * sin(phase + pi).
    const float x = 2.0f * std::sin(phase + 2.0f * std::numbers::pi_v<float> * static_cast<float>(k) / 10.0f);
    EXPECT_NEAR(points[k].x, x, 0.05f);
    EXPECT_NEAR(points[k].z, -10.0f + 2.0f * static_cast<float>(k), 0.05f);
  }
  // The extra parentheses keep the macro from splitting the template arguments at their comma.
  EXPECT_TRUE((w.walker.unit.ContainAttribute<Gameplay::EffectsTag, Combat::MoveEffectAttribute>()));

  float swing = 0.0f;
  for (int frame = 0; frame < 10 * kSecond && w.mover.IsWalking(); ++frame) {
    w.s.Step();
    swing = std::max(swing, std::abs(w.walker.Position().x));
  }
  EXPECT_FALSE(w.mover.IsWalking());
  EXPECT_GT(swing, 1.0f) << "it swings sideways on its way";
  EXPECT_FALSE(w.walker.agent.HasPath()) << "the path is cleared at the end";
  // The tolerance is a little wider than the stop distance of 0.5.
  EXPECT_LT(std::abs(w.walker.Position().z - 10.0f), 0.6f);
}

TEST(WaveMovePointAttributeHandler, DropsPointsOffTheMeshAndReadsAZeroCountAsOne) {
  {
    WaveWorld w(3.0f, 10, 6.0f);  // the swing leaves a 6 m wide floor
    w.walker.movePosition->SetValue({0, 0, 2});
    EXPECT_LT(w.mover.PathPoints().size(), 11u);
    for (const glm::vec3& point : w.mover.PathPoints()) EXPECT_LE(std::abs(point.x), 3.0f);
  }
  WaveWorld w(15.0f, 0, 0.0f);
  w.walker.movePosition->SetValue({0, 0, 10});
  ASSERT_EQ(w.mover.PathPoints().size(), 2u) << "a straight leg: start and target";
  EXPECT_LT(FlatDistance(w.mover.PathPoints()[1], {0, 0, 10}), 0.05f);
}

TEST(WaveMovePointAttributeHandler, ANewTargetReplacesTheWalkUnderWay) {
  WaveWorld w;
  w.walker.movePosition->SetValue({0, 0, 10});
  w.s.Step(kSecond);
  const glm::vec3 from = w.walker.Position();
  w.walker.movePosition->SetValue(from);
  EXPECT_TRUE(w.mover.IsWalking()) << "its own position is ignored and the walk goes on";

  w.walker.movePosition->SetValue({-6, 0, -14});
  // Taken as a copy, so the checks do not depend on the mover's own list while the walk goes on.
  const std::vector<glm::vec3> replaced = w.mover.PathPoints();
  ASSERT_FALSE(replaced.empty());
  EXPECT_LT(std::abs(replaced.front().z - from.z), 0.05f) << "the new walk starts where the unit is";
  for (int frame = 0; frame < 10 * kSecond && w.mover.IsWalking(); ++frame) {
    w.s.Step();
    // The new target lies behind the unit, at z = -14; the margin leaves room for the turn itself.
    ASSERT_LT(w.walker.Position().z, from.z + 1.2f) << "it turns back once and never heads for the old path";
  }
  EXPECT_LT(std::abs(w.walker.Position().z + 14.0f), 0.6f);

  // Starts a fresh walk, so that disabling has something to end.
  w.walker.movePosition->SetValue({0, 0, 10});
  w.walker.object.SetActive(false);
  EXPECT_FALSE(w.mover.IsWalking()) << "disabling ends the walk";
}
