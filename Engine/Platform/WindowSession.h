#pragma once

#include <filesystem>

#include "Engine/Platform/WindowEventRouter.h"
#include "Engine/Time/FrameLoop.h"

namespace Engine {

class Application;
class GlRenderer;
class PointerSource;
class SceneManager;
class Window;

/// Ties a window to a running application: at the start of every frame (before
/// the key state advances) it hands the window's reports to the engine; at the
/// end of every frame (after deferred destruction) it draws the scenes and shows
/// the picture. Everything given must outlive the session.
class WindowSession {
 public:
  WindowSession(Application& application, Window& window, GlRenderer& renderer, SceneManager& scenes,
                PointerSource& pointers);
  /// Stops drawing and polling with the loop.
  ~WindowSession();
  WindowSession(const WindowSession&) = delete;
  WindowSession& operator=(const WindowSession&) = delete;

  /// Draws the scenes as they are now and writes the picture as a PNG; throws
  /// `std::runtime_error` naming the file when it cannot be written.
  void WriteScreenshot(const std::filesystem::path& file);

 private:
  void PollEvents();
  void DrawAndPresent();

  FrameLoop& _loop;
  Window& _window;
  GlRenderer& _renderer;
  SceneManager& _scenes;
  WindowEventRouter _router;
  PhaseHandlerId _pollHandler;
  PhaseHandlerId _drawHandler;
};

}  // namespace Engine
