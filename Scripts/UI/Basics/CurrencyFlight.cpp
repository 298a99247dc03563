/*
 * Computes a cubic ease between two values: SmoothStep(10, 20, 0.25) gives 11.5625.
 */
#include "UI/Basics/CurrencyFlight.h"

#include <algorithm>

namespace Implementations::UI {

float SmoothStep(float a, float b, float x) {
  x = std::clamp(x, 0.0f, 1.0f);
  return a + (b - a) * (3.0f * x * x - 2.0f * x * x * x);
}

}  // namespace Implementations::UI
