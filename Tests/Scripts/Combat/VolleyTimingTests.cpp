/*
 * Pins the arithmetic of a volley: each shot's offset from the aim line, whether a wait follows
 * it, and when the shooter is ready again.
 */
#include <gtest/gtest.h>

#include <limits>

#include "Combat/Basics/VolleyTiming.h"

using namespace Implementations::Combat;

TEST(VolleyTiming, ShotsAreSpreadAroundTheAimLineAndWaitOnlyBetweenShots) {
  struct Offset {
    int index;
    int amount;
    float expected;
  };
  // The offset is (index - (amount - 1) / 2) * spacing, so shot 0 of 4 gives -1.5 * 0.35 = -0.525.
  const Offset offsets[] = {
      {0, 1, 0.0f},     {0, 0, 0.0f},    {0, 2, -0.175f}, {1, 2, 0.175f}, {0, 3, -0.35f},
      {1, 3, 0.0f},     {2, 3, 0.35f},   {0, 4, -0.525f}, {3, 4, 0.525f},
  };
  for (const Offset& o : offsets)
    EXPECT_FLOAT_EQ(VolleyShotOffset(o.index, o.amount, 0.35f), o.expected) << o.index << " of " << o.amount;

  struct Wait {
    int index;
    int amount;
    float delay;
    bool expected;
  };
  // A wait needs a later shot and a delay above zero; NaN fails that comparison too.
  const Wait waits[] = {
      {0, 3, 0.1f, true}, {1, 3, 0.1f, true}, {2, 3, 0.1f, false},  // never after the last shot
      {0, 1, 0.1f, false}, {0, 3, 0.0f, false}, {0, 3, -1.0f, false},
      {0, 3, std::numeric_limits<float>::quiet_NaN(), false},
  };
  for (const Wait& w : waits)
    EXPECT_EQ(VolleyWaitsAfterShot(w.index, w.amount, w.delay), w.expected)
        << w.index << " of " << w.amount << " with " << w.delay;

  EXPECT_DOUBLE_EQ(VolleyReadyTime(12.5, 0.75f), 13.25);
  EXPECT_DOUBLE_EQ(VolleyReadyTime(3.0, 0.0f), 3.0) << "no attack rate: ready as soon as the volley is out";
}
