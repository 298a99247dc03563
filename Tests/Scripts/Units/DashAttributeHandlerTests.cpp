/*
 * Runs a walker on a built floor with both a point mover and a dash handler, and switches between
 * them by adding attributes to the unit. Charging stops the agent and deactivates the mover, the
 * dash attribute then sends the agent to the move position at the unit's current speed, and
 * disabling the dash handler gives control back to the mover. Both handlers share one agent, so
 * the tests check which of them is steering. The last test follows the arrow that fills during the
 * charge.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <glm/geometric.hpp>

#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Support/MovementWorld.h"
#include "Units/Specifics/Movement/DashAttributeHandler.h"
#include "Units/Specifics/Movement/MovePointAttributeHandler.h"
#include "Vocabulary/Attributes/GameplayMarkers.h"
#include "Vocabulary/Tags/GameplayTags.h"

using namespace Implementations;
using TestSupport::MovementWorld;

namespace {

constexpr int kSecond = 60;  // frames

// Height is left out so that an offset between the agent and the floor does not count as distance
// to the goal.
float FlatDistance(glm::vec3 a, glm::vec3 b) { return glm::distance(glm::vec2(a.x, a.z), glm::vec2(b.x, b.z)); }

// Members are initialised in declaration order: the world must exist before the walker is made in
// it, and the walker before the handlers are added to its object. The handlers are wired in the
// constructor before the object is activated.
struct DashWorld {
  MovementWorld s;
  MovementWorld::Walker walker = Make(s);
  Units::MovePointAttributeHandler& mover = walker.object.AddComponent<Units::MovePointAttributeHandler>();
  Units::DashAttributeHandler& dash = walker.object.AddComponent<Units::DashAttributeHandler>();

  DashWorld() {
    mover.SetNavigation(walker.navigation);
    dash.SetNavigation(walker.navigation);
    mover.SetAttributable(&walker.unit);
    mover.SetNavigationAgent(&walker.agent);
    mover.SetStopDistance(0.3f);
    dash.SetAttributable(&walker.unit);
    dash.SetNavigationAgent(&walker.agent);
    dash.SetMovePointAttributeHandler(&mover);
    dash.SetStopDistance(0.3f);
    walker.object.SetActive(true);
    s.Step();
  }

  float topSpeed = 0.0f;

  /// The flat distance nearest to `point` over `frames` frames (a dash may overshoot its goal).
  float ClosestApproach(glm::vec3 point, int frames) {
    float closest = FlatDistance(walker.Position(), point);
    for (int frame = 0; frame < frames; ++frame) {
      s.Step();
      closest = std::min(closest, FlatDistance(walker.Position(), point));
      topSpeed = std::max(topSpeed, glm::length(walker.agent.Velocity()));
    }
    return closest;
  }

  static MovementWorld::Walker Make(MovementWorld& s) {
    s.BuildFloor();
    return s.MakeWalker("Football", {0, 0, 8}, 2.0f);
  }
};

}  // namespace

TEST(DashAttributeHandler, TheChargeHoldsTheUnitAndTheDashSendsItToTheMovePosition) {
  DashWorld w;
  w.walker.unit.AddAttribute<Gameplay::EffectsTag, Combat::DashChargingAttribute>();
  EXPECT_FALSE(w.mover.IsActive());
  EXPECT_FALSE(w.walker.agent.Enabled()) << "the charging unit stands";
  w.walker.movePosition->SetValue({0, 0, 0});
  // The walker was made with a speed of 2, so an unhindered second would carry it far beyond the
  // 0.05 allowed below.
  w.s.Step(kSecond);
  EXPECT_LT(FlatDistance(w.walker.Position(), {0, 0, 8}), 0.05f) << "the point mover sets no destination";

  w.walker.speed->SetValue(8.0f);  // the dash state's speed
  w.walker.unit.AddAttribute<Gameplay::EffectsTag, Combat::DashAttribute>();
  EXPECT_TRUE(w.dash.IsDashing());
  EXPECT_TRUE(w.walker.agent.Enabled());
  EXPECT_FLOAT_EQ(w.walker.agent.Speed(), 8.0f);
  // The goal is 8 away at speed 8, about one second of travel, so three seconds leave room for
  // turning and speeding up.
  EXPECT_LT(w.ClosestApproach({0, 0, 0}, 3 * kSecond), 0.5f);
  EXPECT_GT(w.topSpeed, 7.9f) << "dashing at the dash speed";

  w.walker.movePosition->SetValue({-5, 0, -5});  // served as a dash too
  EXPECT_LT(w.ClosestApproach({-5, 0, -5}, 3 * kSecond), 0.5f);
}

TEST(DashAttributeHandler, DisablingEndsTheDashModeAndHandsBackToThePointMover) {
  DashWorld w;
  w.walker.unit.AddAttribute<Gameplay::EffectsTag, Combat::DashChargingAttribute>();
  w.walker.unit.AddAttribute<Gameplay::EffectsTag, Combat::DashAttribute>();
  ASSERT_TRUE(w.dash.IsDashing());

  w.dash.SetEnabled(false);  // the unit goes back to its pool
  EXPECT_FALSE(w.dash.IsDashing());
  EXPECT_TRUE(w.mover.IsActive());
  EXPECT_TRUE(w.walker.agent.Enabled());
  w.dash.SetEnabled(true);
  EXPECT_FALSE(w.dash.IsDashing()) << "a new life starts walking";
  w.walker.movePosition->SetValue({3, 0, 3});
  EXPECT_EQ(w.mover.RunningMoves(), 0);
  // From (0, 8) to (3, 3) is about 5.8, roughly 2.9 seconds at speed 2. The 0.35 allowed
  // afterwards is the stop distance of 0.3 plus a small margin.
  w.s.Step(4 * kSecond);
  EXPECT_LT(FlatDistance(w.walker.Position(), {3, 0, 3}), 0.35f) << "walked by the point mover";
}

TEST(DashAttributeHandler, TheChargeShowsTheArrowFillingThenHidesIt) {
  DashWorld w;
  Engine::GameObject& arrowObject =
      w.s.scenes.CreateObject(Engine::ObjectDef{.name = "Dash Arrow", .parent = &w.walker.object.GetTransform()});
  auto& canvas = arrowObject.AddComponent<Engine::Canvas>();
  auto& arrow = arrowObject.AddComponent<Engine::Image>();
  canvas.SetEnabled(false);
  arrow.SetFillAmount(0.0f);  // as authored: empty until a charge
  w.dash.SetArrow(&canvas, &arrow, 0.5f, 0.25f);

  w.walker.unit.AddAttribute<Gameplay::EffectsTag, Combat::DashChargingAttribute>();
  EXPECT_TRUE(canvas.Enabled());
  w.s.Step(15);  // a quarter second: half the fill's time, on its default out-quad ease
  // Out-quad at half time gives 1 - 0.5 * 0.5 = 0.75.
  EXPECT_NEAR(arrow.FillAmount(), 0.75f, 0.05f);
  w.s.Step(15);
  EXPECT_NEAR(arrow.FillAmount(), 1.0f, 1e-4f);
  EXPECT_TRUE(canvas.Enabled()) << "held full";
  // Sixteen frames are one more than the quarter second for which the full arrow is held.
  w.s.Step(16);
  EXPECT_FALSE(canvas.Enabled());
  EXPECT_EQ(arrow.FillAmount(), 0.0f);
}
