/*
 * Maps linear progress to eased progress with one closed formula per curve. Evaluate clamps the
 * input, answers both ends itself and then picks the formula; the three bounce curves share
 * OutBounce, mirrored or halved.
 */
#include "Engine/Tweens/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBack = 1.70158f;  // overshoot of the back curves (10 %)

// Four parabolas of equal steepness that meet at height 1: at t = 2 / d, u is 0.5 / d, which gives
// 0.25 + 0.75.
float OutBounce(float t) {
  constexpr float n = 7.5625f;
  constexpr float d = 2.75f;
  if (t < 1.0f / d) return n * t * t;
  if (t < 2.0f / d) {
    const float u = t - 1.5f / d;
    return n * u * u + 0.75f;
  }
  if (t < 2.5f / d) {
    const float u = t - 2.25f / d;
    return n * u * u + 0.9375f;
  }
  const float u = t - 2.625f / d;
  return n * u * u + 0.984375f;
}

}  // namespace

float Easing::Evaluate(Ease ease, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  // Returning the ends directly keeps rounding in the formulas from leaving a finished tween
  // slightly off its target.
  if (t <= 0.0f || t >= 1.0f) return t;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InSine:
      return 1.0f - std::cos(t * kPi * 0.5f);
    case Ease::OutSine:
      return std::sin(t * kPi * 0.5f);
    case Ease::InOutSine:
      return -(std::cos(kPi * t) - 1.0f) * 0.5f;
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return 1.0f - (1.0f - t) * (1.0f - t);
    case Ease::InOutQuad:
      return t < 0.5f ? 2.0f * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 2.0f) * 0.5f;
    case Ease::InCubic:
      return t * t * t;
    case Ease::OutCubic:
      return 1.0f - std::pow(1.0f - t, 3.0f);
    case Ease::InOutCubic:
      return t < 0.5f ? 4.0f * t * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 3.0f) * 0.5f;
    case Ease::InBack:
      // Dips below 0 before rising, about -0.088 at t = 0.5, so callers must accept results
      // outside 0 to 1.
      return (kBack + 1.0f) * t * t * t - kBack * t * t;
    case Ease::OutBack: {
      const float u = t - 1.0f;
      return 1.0f + (kBack + 1.0f) * u * u * u + kBack * u * u;
    }
    case Ease::InBounce:
      return 1.0f - OutBounce(1.0f - t);
    case Ease::OutBounce:
      return OutBounce(t);
    case Ease::InOutBounce:
      // Each half plays a whole bounce at double speed and half height: t = 0.25 gives (1 -
      // 0.765625) / 2, about 0.117.
      return t < 0.5f ? (1.0f - OutBounce(1.0f - 2.0f * t)) * 0.5f : (1.0f + OutBounce(2.0f * t - 1.0f)) * 0.5f;
  }
  return t;
}

}  // namespace Engine
