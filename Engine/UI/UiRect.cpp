/*
 * Intersects two rectangles by their inner edges; x spans 0 to 2 and 5 to 8 give width 0, not -3.
 */
#include "Engine/UI/UiRect.h"

#include <algorithm>

namespace Engine {

UiRect UiRect::Intersect(const UiRect& other) const {
  const float left = std::max(x, other.x);
  const float bottom = std::max(y, other.y);
  const float right = std::min(XMax(), other.XMax());
  const float top = std::min(YMax(), other.YMax());
  return UiRect{left, bottom, std::max(0.0f, right - left), std::max(0.0f, top - bottom)};
}

}  // namespace Engine
