/*
 * Checks two damage formulas against tables of inputs and expected results: what a receiver takes
 * from a hit, and what share of its damage an explosion deals. Both work on plain numbers, so no
 * world or component is set up.
 */
#include <gtest/gtest.h>

#include <cfenv>

#include "Combat/Basics/DamageFormula.h"

using namespace Implementations::Combat;

TEST(DamageFormula, TheReceiverAppliesImmortalityTheMultiplierAndInstantKills) {
  struct Case {
    const char* name;
    DamageInputs inputs;
    float expected;
  };
  // Immortality is decided first, then the instant kill unless the target is immune to it, and the
  // multiplier counts just for an ordinary hit. Rows that leave out incomingMultiplier rely on a
  // default of 1, as in the plain hit where 12 stays 12.
  const Case cases[] = {
      {"plain hit", {.hitDamage = 12.0f, .health = 100.0f}, 12.0f},
      {"multiplied", {.hitDamage = 10.0f, .incomingMultiplier = 1.5f, .health = 100.0f}, 15.0f},
      {"halved below one", {.hitDamage = 1.0f, .incomingMultiplier = 0.5f, .health = 3.0f}, 0.5f},
      {"zero multiplier", {.hitDamage = 40.0f, .incomingMultiplier = 0.0f, .health = 100.0f}, 0.0f},
      {"more than the health", {.hitDamage = 250.0f, .health = 100.0f}, 250.0f},
      {"immortal", {.hitDamage = 50.0f, .incomingMultiplier = 2.0f, .health = 10.0f, .immortal = true}, 0.0f},
      {"instant kill: health plus one", {.hitDamage = 5.0f, .health = 80.0f, .instantKill = true}, 81.0f},
      {"instant kill ignores the multiplier",
       {.hitDamage = 5.0f, .incomingMultiplier = 0.0f, .health = 80.0f, .instantKill = true},
       81.0f},
      {"instant kill on no health", {.hitDamage = 5.0f, .health = 0.0f, .instantKill = true}, 1.0f},
      {"immune to instant kill",
       {.hitDamage = 5.0f, .incomingMultiplier = 2.0f, .health = 80.0f, .instantKill = true, .immuneInstantKill = true},
       10.0f},
      {"immortal beats instant kill", {.hitDamage = 5.0f, .health = 80.0f, .immortal = true, .instantKill = true}, 0.0f},
      {"immunity alone changes nothing", {.hitDamage = 7.0f, .health = 80.0f, .immuneInstantKill = true}, 7.0f},
  };
  for (const Case& c : cases) EXPECT_FLOAT_EQ(ReceivedDamage(c.inputs), c.expected) << c.name;
}

TEST(DamageFormula, AnExplosionTakesItsPercentRoundedHalfToEven) {
  // The expected halves hold just in this rounding mode. Rounding upward would turn 2.5 into 3, so
  // the test stops here if the mode differs.
  ASSERT_EQ(std::fegetround(), FE_TONEAREST);
  struct Case {
    float damage;
    float percent;
    float expected;
  };
  // The percent isn't capped at 100: 40 at 150 percent gives 60.
  const Case cases[] = {
      {100.0f, 50.0f, 50.0f}, {10.0f, 25.0f, 2.0f},  // 2.5 goes to the even 2
      {14.0f, 25.0f, 4.0f},                          // 3.5 goes to the even 4
      {7.0f, 30.0f, 2.0f},                           // 2.1
      {9.0f, 30.0f, 3.0f},                           // 2.7
      {1.0f, 40.0f, 0.0f},                           // a tiny share rounds away
      {100.0f, 0.0f, 0.0f},  {80.0f, 100.0f, 80.0f},  {40.0f, 150.0f, 60.0f}, {0.0f, 50.0f, 0.0f},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ExplosionDamage(c.damage, c.percent), c.expected) << c.damage << " at " << c.percent << "%";
}
