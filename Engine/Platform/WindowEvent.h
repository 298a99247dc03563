#pragma once

#include <glm/vec2.hpp>

#include "Engine/Input/Key.h"

namespace Engine {

/// What the window reports between two frames.
enum class WindowEventKind {
  CloseRequested,  ///< the window's close button or the desktop asks the game to quit
  FocusLost,       ///< the window went to the background (or was minimised)
  FocusGained,     ///< the window came back
  Resized,         ///< the drawable area changed size
  KeyDown,
  KeyUp,
  PointerDown,  ///< the left mouse button (pointer 0) or a touch went down
  PointerMove,
  PointerUp,
  PointerHover,  ///< the mouse moved with its left button up (pointer 0)
};

/// One report of the window, free of the window library's types.
struct WindowEvent {
  WindowEventKind kind = WindowEventKind::CloseRequested;
  Key key = Key::None;              ///< key events
  int pointerId = 0;                ///< pointer events: 0 the mouse, 1 and up touches
  glm::vec2 positionPixels{0.0f};   ///< pointer events: from the bottom-left corner
  int widthPixels = 0;              ///< resize: the new drawable size
  int heightPixels = 0;
};

}  // namespace Engine
