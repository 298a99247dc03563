/*
 * Derives the oscillation from the time alone, keeping no state, so equal inputs give equal
 * values.
 */
#include "UI/Basics/OscillationClock.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Implementations::UI {

float OscillationValue(double seconds, float amplitude, float periodSeconds, float intervalSeconds) {
  if (!(periodSeconds > 0.0f)) return 0.0f;
  const double cycle = static_cast<double>(periodSeconds) + std::max(0.0f, intervalSeconds);
  const double p = std::fmod(seconds, cycle);
  if (p > periodSeconds) return 0.0f;
  // With period 2 and interval 1, second 4.5 gives p = 1.5 and the full amplitude; second 5.5
  // gives p = 2.5 and returned 0 above.
  return static_cast<float>(std::abs(amplitude * std::sin(2.0 * std::numbers::pi * p / periodSeconds)));
}

}  // namespace Implementations::UI
