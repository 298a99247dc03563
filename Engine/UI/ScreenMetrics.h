#pragma once

#include "Engine/UI/UiRect.h"

namespace Engine {

/// The screen the canvases fill, in pixels: its size and the safe area (the part
/// not covered by notches and rounded corners). Headless runs keep the portrait
/// default of 1080 x 1920; the window sets the real values.
class ScreenMetrics {
 public:
  static float Width();
  static float Height();
  /// Sets the screen size in pixels and resets the safe area to the whole screen;
  /// sizes below 1 pixel are raised to 1.
  static void SetSize(float widthPixels, float heightPixels);
  /// The safe area in pixels from the bottom-left corner.
  static UiRect SafeArea();
  /// Sets the safe area; it is clipped to the screen.
  static void SetSafeArea(UiRect pixels);
  /// Back to 1080 x 1920 with the whole screen safe.
  static void Reset();
};

}  // namespace Engine
