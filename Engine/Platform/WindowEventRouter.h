#pragma once

#include "Engine/Platform/WindowEvent.h"

namespace Engine {

class Application;
class PointerSource;

/// Hands the window's reports to the engine: a close request quits cleanly (as a
/// quit signal does, so the quit handlers save); losing and regaining the focus
/// pause and resume the application, as a phone's home button would; a resize
/// sets the screen size; keys go to the application's key state and pointers to
/// the pointer source.
class WindowEventRouter {
 public:
  /// Both must outlive the router.
  WindowEventRouter(Application& application, PointerSource& pointers)
      : _application(application), _pointers(pointers) {}

  void Route(const WindowEvent& event);

 private:
  Application& _application;
  PointerSource& _pointers;
};

}  // namespace Engine
