/*
 * Turns a screen narrower than the layout into a zoom ratio of at least 1 and applies it to an
 * angle.
 */
#include "Cameras/Basics/AspectFit.h"

#include <algorithm>
#include <cmath>

namespace Implementations::Cameras {

float AspectFit::Factor(float targetAspect, float screenAspect) {
  // The negated test also catches NaN, which `<= 0` would let through.
  if (!(screenAspect > 0.0f)) return 1.0f;
  const float k = targetAspect / screenAspect;
  return k > 1.0f ? k : 1.0f;
}

float AspectFit::FitFieldOfView(float fieldOfViewDegrees, float factor) {
  constexpr float kDegreesToRadians = 3.14159265358979f / 180.0f;
  // Visible height follows the tangent of the half angle: 90 degrees at factor 2 gives about
  // 126.9, not 180.
  const float half = std::tan(fieldOfViewDegrees * 0.5f * kDegreesToRadians) * factor;
  return std::min(2.0f * std::atan(half) / kDegreesToRadians, 179.0f);
}

}  // namespace Implementations::Cameras
