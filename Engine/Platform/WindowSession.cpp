#include "Engine/Platform/WindowSession.h"

#include "Engine/Application/Application.h"
#include "Engine/Platform/Window.h"
#include "Engine/Rendering/GlRenderer.h"

namespace Engine {

WindowSession::WindowSession(Application& application, Window& window, GlRenderer& renderer, SceneManager& scenes,
                             PointerSource& pointers)
    : _loop(application.Loop()), _window(window), _renderer(renderer), _scenes(scenes), _router(application, pointers) {
  // Before the key and pointer states advance, so that this frame sees what came in.
  _pollHandler = _loop.AddHandler(FramePhase::Initialization, PhaseOrder::Input - 1, [this] { PollEvents(); });
  // After deferred destruction, so that nothing destroyed this frame is drawn.
  _drawHandler = _loop.AddHandler(FramePhase::EndOfFrame, PhaseOrder::Cleanup + 100, [this] { DrawAndPresent(); });
}

WindowSession::~WindowSession() {
  _loop.RemoveHandler(_pollHandler);
  _loop.RemoveHandler(_drawHandler);
}

void WindowSession::PollEvents() {
  for (const WindowEvent& event : _window.PollEvents()) _router.Route(event);
}

void WindowSession::DrawAndPresent() {
  _renderer.DrawFrame(_scenes, _window.WidthPixels(), _window.HeightPixels());
  _window.Present();
}

void WindowSession::WriteScreenshot(const std::filesystem::path& file) {
  _renderer.DrawFrame(_scenes, _window.WidthPixels(), _window.HeightPixels());
  _window.ReadPixels().WritePng(file);
}

}  // namespace Engine
