#pragma once

#include "Engine/UI/UiRect.h"

namespace Engine {

class RectTransform;

/// The layout pass: for the horizontal axis, then the vertical one, it walks a
/// tree top-down and lets each element's safe area, content size fitter and
/// layout group size and place what they drive. Sizes measured on the way
/// come from layout elements, layout groups and texts.
class LayoutRebuilder {
 public:
  /// Lays out `root` and everything below it now.
  static void Rebuild(RectTransform& root);
  /// The size `rect` asks for along `axis`: its layout element's preferred
  /// size when set, else the largest of its group's and its text's, else 0.
  static float PreferredSize(const RectTransform& rect, Axis axis);
  /// The least size `rect` asks for: its layout element's minimum, else 0.
  static float MinSize(const RectTransform& rect, Axis axis);
};

}  // namespace Engine
