/*
 * Computes the flash from elapsed time alone, keeping no state between calls.
 */
#include "Effects/Basics/WhitenessFlash.h"

#include <algorithm>

namespace Implementations::Effects {

float WhitenessFlash::ValueAt(float elapsedSeconds) const {
  if (stepSeconds <= 0.0f || IsOver(elapsedSeconds)) return 0.0f;
  const float t = std::max(elapsedSeconds, 0.0f);
  if (t < stepSeconds) return from + (peak - from) * (t / stepSeconds);
  // With the defaults, 0.345 s is halfway through this step: 0.7 * 0.5 = 0.35.
  return peak * (1.0f - (t - stepSeconds) / stepSeconds);
}

}  // namespace Implementations::Effects
