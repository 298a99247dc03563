/*
 * Checks the arithmetic of a payment and the flight of a paid item, both without a scene. The plan
 * splits an amount into equal steps and a rest, and the flight is stepped by hand with chosen time
 * deltas until it arrives.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "Interplay/Basics/DiscoveryPaymentPlan.h"
#include "Interplay/Basics/ItemFlight.h"

namespace {

using Implementations::Interplay::DiscoveryPaymentPlan;
using Implementations::Interplay::ItemFlight;

TEST(DiscoveryPaymentPlanTests, SplitsAnAmountIntoStepsAndARest) {
  struct Case {
    int amount, moveCount, stepAmount, stepCount, rest;
  };
  // The step is the amount over the move count, rounded up: 10 / 3 gives 4, which fits twice and
  // leaves 2. With 2 / 3 the step is 1, so two steps are enough. A move count of 0 puts the whole
  // amount in the rest, and a negative amount pays nothing.
  for (const Case& c : {Case{10, 3, 4, 2, 2}, Case{2, 3, 1, 2, 0}, Case{9, 3, 3, 3, 0}, Case{0, 3, 0, 0, 0},
                        Case{7, 0, 0, 0, 7}, Case{1, 1, 1, 1, 0}, Case{-4, 3, 0, 0, 0}}) {
    const DiscoveryPaymentPlan plan = DiscoveryPaymentPlan::For(c.amount, c.moveCount);
    EXPECT_EQ(plan.stepAmount, c.stepAmount) << c.amount << "/" << c.moveCount;
    EXPECT_EQ(plan.stepCount, c.stepCount) << c.amount << "/" << c.moveCount;
    EXPECT_EQ(plan.rest, c.rest) << c.amount << "/" << c.moveCount;
    // Steps and rest must add up to the amount, so no item is lost or made up by rounding.
    EXPECT_EQ(plan.stepAmount * plan.stepCount + plan.rest, std::max(c.amount, 0));
  }
}

// The limit turns a flight that never arrives into a failed check instead of an endless loop.
int StepsToArrive(ItemFlight& flight, float delta, int limit = 1000) {
  int steps = 0;
  while (!flight.Arrived() && steps < limit) {
    flight.Step(delta);
    ++steps;
  }
  return steps;
}

TEST(ItemFlightTests, AFlatCurveFliesAStraightLineAndArrives) {
  const glm::vec3 start(0, 1, 0), target(4, 3, 0);
  ItemFlight flight(start, target, 1.0f, [](float) { return 1.0f; });
  flight.Step(0.5f);
  flight.Step(0.5f);  // t = 0.5
  // Halfway between (0, 1, 0) and (4, 3, 0).
  EXPECT_NEAR(glm::distance(flight.Position(), glm::vec3(2, 2, 0)), 0.0f, 1e-5f);
  EXPECT_LE(StepsToArrive(flight, 0.5f), 2);
  EXPECT_EQ(flight.Position(), target);
}

TEST(ItemFlightTests, EndsWhateverTheCurveOrFlightTime) {
  // An arc that ends at 0 never comes within reach of a raised target; the flight still ends.
  ItemFlight arc(glm::vec3(0, 1, 0), glm::vec3(3, 2, 0), 0.5f, [](float t) { return 1.0f - t; });
  // Half a second at 60 steps per second is 30 steps, so 40 leaves some room.
  EXPECT_LT(StepsToArrive(arc, 1.0f / 60.0f), 40);
  EXPECT_EQ(arc.Position(), glm::vec3(3, 2, 0));
  // With no flight time and no curve, a single step is enough to arrive.
  ItemFlight instant(glm::vec3(0), glm::vec3(5, 0, 0), 0.0f, nullptr);
  EXPECT_EQ(StepsToArrive(instant, 1.0f / 60.0f), 1);
  // A paused game (no time passing) keeps the object where it is.
  ItemFlight paused(glm::vec3(0), glm::vec3(5, 0, 0), 1.0f, nullptr);
  for (int i = 0; i < 10; ++i) paused.Step(0.0f);
  EXPECT_FALSE(paused.Arrived());
}

}  // namespace
