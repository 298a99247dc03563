/*
 * Converts the safe area from pixels to fractions of the screen and uses them as the element's
 * anchors.
 */
#include "Engine/UI/SafeArea.h"

#include "Engine/UI/RectTransform.h"
#include "Engine/UI/ScreenMetrics.h"

namespace Engine {

void SafeArea::Apply() {
  RectTransform* rect = GetComponent<RectTransform>();
  if (rect == nullptr) return;
  const UiRect safe = ScreenMetrics::SafeArea();
  const float width = ScreenMetrics::Width();
  const float height = ScreenMetrics::Height();
  rect->SetAnchorMin({safe.x / width, safe.y / height});
  rect->SetAnchorMax({safe.XMax() / width, safe.YMax() / height});
  // With no extra size or offset the rectangle equals the anchor span, whatever the pivot. A safe
  // area from 60 to 1860 on a height of 1920 gives anchors 0.03125 and 0.96875.
  rect->SetSizeDelta({0.0f, 0.0f});
  rect->SetAnchoredPosition({0.0f, 0.0f});
}

}  // namespace Engine
