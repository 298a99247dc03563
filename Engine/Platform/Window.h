#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/Platform/Screen.h"
#include "Engine/Platform/WindowEvent.h"
#include "Engine/Rendering/PixelImage.h"

namespace Engine {

/// The window could not be opened (no display, no OpenGL 3.3); the message says why.
class WindowError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// How the window opens.
struct WindowOptions {
  std::string title = "Wave Defence";
  int widthPixels = Screen::kDefaultWidth;  ///< portrait 9 : 16 by default
  int heightPixels = Screen::kDefaultHeight;
  bool visible = true;  ///< false: a hidden window, for tests and benchmarks
};

/// The game's window with an OpenGL 3.3 core context, current on the thread that
/// opened it. Only one is open at a time. Opening it sets the screen size.
class Window {
 public:
  /// Opens the window; throws `WindowError` when there is no display or no OpenGL 3.3.
  explicit Window(const WindowOptions& options);
  /// Closes the window and its context.
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  /// Takes every report the window has had since the last call, in order.
  std::vector<WindowEvent> PollEvents();
  /// Shows what was drawn since the last present.
  void Present();
  /// Reads back what has been drawn into the frame not yet presented.
  PixelImage ReadPixels() const;
  /// Drawable size in pixels.
  int WidthPixels() const;
  int HeightPixels() const;
  /// Posts a close request as the desktop would when the close button is pressed.
  void PostCloseRequest();

 private:
  struct Impl;
  std::unique_ptr<Impl> _impl;
};

}  // namespace Engine
