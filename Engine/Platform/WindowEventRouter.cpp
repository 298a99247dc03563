/*
 * Turns each window event into calls on the application, the pointer source or the screen size,
 * and keeps no state of its own, so events have to be routed in the order they arrived.
 */
#include "Engine/Platform/WindowEventRouter.h"

#include "Engine/Application/Application.h"
#include "Engine/Input/PointerSource.h"
#include "Engine/Platform/Screen.h"
#include "Engine/UI/ScreenMetrics.h"

namespace Engine {

void WindowEventRouter::Route(const WindowEvent& event) {
  switch (event.kind) {
    case WindowEventKind::CloseRequested:
      _application.RequestQuit();
      break;
    case WindowEventKind::FocusLost:
      _application.SetPaused(true);
      break;
    case WindowEventKind::FocusGained:
      _application.SetPaused(false);
      break;
    case WindowEventKind::Resized:
      // These are the same two sizes the window sets on opening; updating only one would leave
      // `Screen` and `ScreenMetrics` disagreeing.
      Screen::SetSize(event.widthPixels, event.heightPixels);
      ScreenMetrics::SetSize(static_cast<float>(event.widthPixels), static_cast<float>(event.heightPixels));
      break;
    case WindowEventKind::KeyDown:
      _application.Keys().Press(event.key);
      break;
    case WindowEventKind::KeyUp:
      _application.Keys().Release(event.key);
      break;
    case WindowEventKind::PointerDown:
      // Id and position pass through unchanged: 0 is the mouse, and pixels count from the
      // bottom-left.
      _pointers.Report({event.pointerId, PointerPhase::Down, event.positionPixels});
      break;
    case WindowEventKind::PointerMove:
      _pointers.Report({event.pointerId, PointerPhase::Move, event.positionPixels});
      break;
    case WindowEventKind::PointerUp:
      _pointers.Report({event.pointerId, PointerPhase::Up, event.positionPixels});
      break;
    case WindowEventKind::PointerHover:
      _pointers.Report({event.pointerId, PointerPhase::Hover, event.positionPixels});
      break;
  }
}

}  // namespace Engine
