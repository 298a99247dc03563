/*
 * Computes a decal's visibility by clamping a straight line that reaches 0 at the end of the
 * cycle.
 */
#include "VFX/Basics/DecalFade.h"

#include <algorithm>

namespace Implementations::VFX {

float DecalFade::Factor(float timeSeconds, float durationSeconds, float startFadeTime) {
  const float t = durationSeconds == 0.0f ? 0.0f : std::clamp(timeSeconds / durationSeconds, 0.0f, 1.0f);
  if (startFadeTime == 1.0f) return 0.0f;
  // With startFadeTime 0.75, t = 0.9 gives -0.1 / -0.25 = 0.4, while t = 0.5 gives 2, clamped to
  // 1.
  return std::clamp((t - 1.0f) / (startFadeTime - 1.0f), 0.0f, 1.0f);
}

}  // namespace Implementations::VFX
