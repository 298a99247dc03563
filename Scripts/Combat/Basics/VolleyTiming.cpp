/*
 * Works out the spread and timing of a volley without keeping state.
 */
#include "Combat/Basics/VolleyTiming.h"

namespace Implementations::Combat {

float VolleyShotOffset(int index, int amount, float spacing) {
  if (amount < 2) return 0.0f;
  // Three shots spaced 0.2 get -0.2, 0 and 0.2; two get -0.1 and 0.1.
  return (static_cast<float>(index) - static_cast<float>(amount - 1) * 0.5f) * spacing;
}

bool VolleyWaitsAfterShot(int index, int amount, float delaySeconds) {
  return index + 1 < amount && delaySeconds > 0.0f;
}

double VolleyReadyTime(double shootTimeSeconds, float attackRateSeconds) {
  return shootTimeSeconds + attackRateSeconds;
}

}  // namespace Implementations::Combat
