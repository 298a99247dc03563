#pragma once

#include <glm/vec2.hpp>

namespace Engine {

/// An axis-aligned rectangle in canvas units (or pixels for screen rects),
/// x and y its bottom-left corner, y up.
struct UiRect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;

  float XMax() const { return x + width; }
  float YMax() const { return y + height; }
  glm::vec2 Size() const { return {width, height}; }
  glm::vec2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  /// True when the point lies inside or on the edge.
  bool Contains(glm::vec2 point) const {
    return point.x >= x && point.x <= XMax() && point.y >= y && point.y <= YMax();
  }
  /// The overlap of two rectangles; empty (zero size) when they do not meet.
  UiRect Intersect(const UiRect& other) const;
};

/// Where content sits in a rectangle: one of nine places.
enum class UiAlignment {
  UpperLeft = 0,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

/// The fraction of the free space before content aligned as `alignment` along
/// `horizontal` (left to right) or not (top to bottom): 0, 0.5 or 1.
inline float AlignmentFraction(UiAlignment alignment, bool horizontal) {
  const int value = static_cast<int>(alignment);
  return 0.5f * static_cast<float>(horizontal ? value % 3 : value / 3);
}

/// The two axes of the layout passes.
enum class Axis { Horizontal = 0, Vertical = 1 };

}  // namespace Engine
