#pragma once

namespace Engine {

/// The size of the game's screen in pixels, as the game reads it. The window sets
/// it when it opens and on every resize; headless runs keep the portrait default.
class Screen {
 public:
  /// Default size: portrait 9 : 16.
  static constexpr int kDefaultWidth = 540;
  static constexpr int kDefaultHeight = 960;

  static int Width();
  static int Height();
  /// Sets the size; sizes below 1 become 1.
  static void SetSize(int widthPixels, int heightPixels);
};

}  // namespace Engine
