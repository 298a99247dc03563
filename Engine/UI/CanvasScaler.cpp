/*
 * Turns the screen size into a canvas scale: either a fixed factor, or a blend of the width and
 * height ratios to a reference resolution. `Canvas` calls it with the current screen metrics.
 */
#include "Engine/UI/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "Engine/Serialization/JsonArchive.h"
#include "Engine/UI/UiRevision.h"

namespace Engine {
namespace {

// Keeps the factor above zero, since `Canvas::Size` divides by it.
constexpr float kSmallestScale = 1e-4f;

}  // namespace

void CanvasScaler::SetMatchWidthOrHeight(float match) {
  UiRevision::Assign(_matchWidthOrHeight, std::clamp(match, 0.0f, 1.0f));
}

float CanvasScaler::ScaleFactor(float screenWidth, float screenHeight) const {
  if (_scaleMode == CanvasScaleMode::ConstantPixelSize) return std::max(kSmallestScale, _scaleFactor);
  // The logarithms below need positive ratios.
  if (_referenceResolution.x <= 0.0f || _referenceResolution.y <= 0.0f || screenWidth <= 0.0f || screenHeight <= 0.0f)
    return 1.0f;
  // Blending in log space makes a screen twice as wide and half as tall scale by 1 at match 0.5.
  const float logWidth = std::log2(screenWidth / _referenceResolution.x);
  const float logHeight = std::log2(screenHeight / _referenceResolution.y);
  // Width ratio 2 and height ratio 1 at match 0.5 blend the logs 1 and 0 to 0.5, a scale of about
  // 1.41.
  const float blended = logWidth + (logHeight - logWidth) * std::clamp(_matchWidthOrHeight, 0.0f, 1.0f);
  return std::max(kSmallestScale, std::exp2(blended));
}

void CanvasScaler::Serialize(JsonArchive& archive) {
  UiRevision::Bump();
  archive.Field("_scaleMode", _scaleMode);
  archive.Field("_referenceResolution", _referenceResolution);
  archive.Field("_matchWidthOrHeight", _matchWidthOrHeight);
  archive.Field("_scaleFactor", _scaleFactor);
  _matchWidthOrHeight = std::clamp(_matchWidthOrHeight, 0.0f, 1.0f);
}

}  // namespace Engine
