/*
 * Opens one SDL window with an OpenGL context and turns SDL's event queue into the engine's own
 * events. The constructor sets up the video subsystem, window and context in that order, undoes
 * the finished steps itself when one fails, and then publishes the drawable size to `Screen` and
 * `ScreenMetrics`. Later resizes are only reported by `PollEvents`; its caller has to apply them.
 * Positions leave here in drawable pixels from the bottom-left, with the mouse as pointer 0 and
 * touches numbered from 1. A frame has to be read back before `Present` swaps it away.
 */
#include "Engine/Platform/Window.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <cassert>
#include <cstdlib>
#include <unordered_map>

#include "Engine/UI/ScreenMetrics.h"

namespace Engine {
namespace {

// Set only once construction has fully succeeded, so a failed attempt can be retried.
bool g_open = false;

// Keys by position (scancode), so WASD steers on any keyboard layout.
std::optional<Key> KeyOfScancode(SDL_Scancode code) {
  // The range cases need `Key` to number A to Z, Digit1 to Digit9 and F1 to F12 without gaps and
  // in SDL's order: D is 3 after A in both. SDL places 0 after 9, so it has its own case below.
  if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z)
    return static_cast<Key>(static_cast<int>(Key::A) + (code - SDL_SCANCODE_A));
  if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9)
    return static_cast<Key>(static_cast<int>(Key::Digit1) + (code - SDL_SCANCODE_1));
  if (code >= SDL_SCANCODE_F1 && code <= SDL_SCANCODE_F12)
    return static_cast<Key>(static_cast<int>(Key::F1) + (code - SDL_SCANCODE_F1));
  switch (code) {
    case SDL_SCANCODE_0: return Key::Digit0;
    case SDL_SCANCODE_SPACE: return Key::Space;
    case SDL_SCANCODE_RETURN: return Key::Return;
    case SDL_SCANCODE_ESCAPE: return Key::Escape;
    case SDL_SCANCODE_TAB: return Key::Tab;
    case SDL_SCANCODE_BACKSPACE: return Key::Backspace;
    case SDL_SCANCODE_LSHIFT: return Key::LeftShift;
    case SDL_SCANCODE_RSHIFT: return Key::RightShift;
    case SDL_SCANCODE_LCTRL: return Key::LeftCtrl;
    case SDL_SCANCODE_RCTRL: return Key::RightCtrl;
    case SDL_SCANCODE_LALT: return Key::LeftAlt;
    case SDL_SCANCODE_RALT: return Key::RightAlt;
    case SDL_SCANCODE_UP: return Key::Up;
    case SDL_SCANCODE_DOWN: return Key::Down;
    case SDL_SCANCODE_LEFT: return Key::Left;
    case SDL_SCANCODE_RIGHT: return Key::Right;
    default: return std::nullopt;
  }
}

}  // namespace

struct Window::Impl {
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  std::unordered_map<SDL_FingerID, int> touchIds;  // SDL finger -> pointer id from 1

  // Window coordinates (top-left, points) to drawable pixels from the bottom-left.
  glm::vec2 ToPixels(float x, float y) const {
    int windowWidth = 1, windowHeight = 1, drawableWidth = 1, drawableHeight = 1;
    SDL_GetWindowSize(window, &windowWidth, &windowHeight);
    SDL_GL_GetDrawableSize(window, &drawableWidth, &drawableHeight);
    const float sx = static_cast<float>(drawableWidth) / static_cast<float>(std::max(windowWidth, 1));
    const float sy = static_cast<float>(drawableHeight) / static_cast<float>(std::max(windowHeight, 1));
    // y = 0 is the top row in the window but the highest row here. With a 540 x 960 window on 1080
    // x 1920 pixels both scales are 2, so (10, 20) gives (20, 1920 - 1 - 40) = (20, 1879).
    return {x * sx, static_cast<float>(drawableHeight) - 1.0f - y * sy};
  }
  // Gives a finger the lowest id no other finger holds, and the same id again until its entry is
  // erased. With ids 1 and 2 held, a third finger gets 3; if finger 1 lifts first, the next one
  // gets 1. Ids start at 1 because 0 is the mouse.
  int TouchId(SDL_FingerID finger) {
    auto found = touchIds.find(finger);
    if (found != touchIds.end()) return found->second;
    int id = 1;
    for (bool taken = true; taken; ++id) {
      taken = false;
      for (const auto& [_, used] : touchIds) taken = taken || used == id;
      if (!taken) break;
    }
    touchIds.emplace(finger, id);
    return id;
  }
};

Window::Window(const WindowOptions& options) : _impl(std::make_unique<Impl>()) {
  assert(!g_open && "only one window is open at a time");
  // Without a desktop SDL would fall back to an invisible offscreen driver; a player
  // would see nothing. An explicitly chosen driver (SDL_VIDEODRIVER) is respected.
  if (std::getenv("DISPLAY") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr &&
      std::getenv("SDL_VIDEODRIVER") == nullptr)
    throw WindowError("no display to open a window on (neither DISPLAY nor WAYLAND_DISPLAY is set)");
  // Touches arrive as touches, not also as a synthesised mouse.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  // The reverse is off too, so mouse input stays pointer 0.
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
    throw WindowError(std::string("no display to open a window on (") + SDL_GetError() + ")");
  // SDL reads these attributes when it creates the window and the context, so they have to be set
  // before both.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  flags |= options.visible ? SDL_WINDOW_SHOWN : SDL_WINDOW_HIDDEN;
  _impl->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   std::max(options.widthPixels, 1), std::max(options.heightPixels, 1), flags);
  if (_impl->window == nullptr) {
    // Copied first, because the cleanup calls may change SDL's error text. A throwing constructor
    // does not run the destructor, so each failure path releases what was acquired up to there.
    const std::string reason = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    throw WindowError("cannot open a window (" + reason + ")");
  }
  _impl->context = SDL_GL_CreateContext(_impl->window);
  if (_impl->context == nullptr) {
    const std::string reason = SDL_GetError();
    SDL_DestroyWindow(_impl->window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    throw WindowError("cannot create an OpenGL 3.3 core context (" + reason + ")");
  }
  // The application paces the frames; the swap does not wait for the display.
  SDL_GL_SetSwapInterval(0);
  g_open = true;
  // Uses the real drawable size, which can differ from the requested one on a high-density
  // display.
  Screen::SetSize(WidthPixels(), HeightPixels());
  ScreenMetrics::SetSize(static_cast<float>(WidthPixels()), static_cast<float>(HeightPixels()));
}

Window::~Window() {
  // Reverse order of creation: the context goes before its window, and the subsystems go last.
  SDL_GL_DeleteContext(_impl->context);
  SDL_DestroyWindow(_impl->window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  // The last subsystem gone: let SDL free what it keeps for the whole program (its desktop bus link).
  if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
  g_open = false;
}

std::vector<WindowEvent> Window::PollEvents() {
  std::vector<WindowEvent> events;
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
        events.push_back({.kind = WindowEventKind::CloseRequested});
        break;
      case SDL_WINDOWEVENT:
        switch (e.window.event) {
          // Minimising can bring both events, so `FocusLost` may be reported twice in a row.
          case SDL_WINDOWEVENT_FOCUS_LOST:
          case SDL_WINDOWEVENT_MINIMIZED:
            events.push_back({.kind = WindowEventKind::FocusLost});
            break;
          case SDL_WINDOWEVENT_FOCUS_GAINED:
            events.push_back({.kind = WindowEventKind::FocusGained});
            break;
          case SDL_WINDOWEVENT_SIZE_CHANGED:
            // The size is asked for anew because the SDL event carries window units, not drawable
            // pixels.
            events.push_back({.kind = WindowEventKind::Resized, .widthPixels = WidthPixels(), .heightPixels = HeightPixels()});
            break;
          default:
            break;
        }
        break;
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        // Keys without a mapping give no event.
        if (auto key = KeyOfScancode(e.key.keysym.scancode))
          events.push_back({.kind = e.type == SDL_KEYDOWN ? WindowEventKind::KeyDown : WindowEventKind::KeyUp, .key = *key});
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID)
          events.push_back({.kind = e.type == SDL_MOUSEBUTTONDOWN ? WindowEventKind::PointerDown : WindowEventKind::PointerUp,
                            .pointerId = 0,
                            .positionPixels = _impl->ToPixels(static_cast<float>(e.button.x), static_cast<float>(e.button.y))});
        break;
      case SDL_MOUSEMOTION:
        // With the button up the mouse hovers, so pointer targets see it enter and leave.
        if (e.motion.which != SDL_TOUCH_MOUSEID)
          events.push_back({.kind = (e.motion.state & SDL_BUTTON_LMASK) != 0 ? WindowEventKind::PointerMove
                                                                             : WindowEventKind::PointerHover,
                            .pointerId = 0,
                            .positionPixels = _impl->ToPixels(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y))});
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: {
        // SDL gives finger positions as fractions of the window, while `ToPixels` expects window
        // units: 0.5 across a 540-wide window is 270.
        int windowWidth = 1, windowHeight = 1;
        SDL_GetWindowSize(_impl->window, &windowWidth, &windowHeight);
        const int id = _impl->TouchId(e.tfinger.fingerId);
        const WindowEventKind kind = e.type == SDL_FINGERDOWN   ? WindowEventKind::PointerDown
                                     : e.type == SDL_FINGERUP ? WindowEventKind::PointerUp
                                                              : WindowEventKind::PointerMove;
        events.push_back({.kind = kind,
                          .pointerId = id,
                          .positionPixels = _impl->ToPixels(e.tfinger.x * static_cast<float>(windowWidth),
                                                            e.tfinger.y * static_cast<float>(windowHeight))});
        // Released after the event took its id, so the lift carries the same id as the touch and a
        // later finger can reuse it.
        if (e.type == SDL_FINGERUP) _impl->touchIds.erase(e.tfinger.fingerId);
        break;
      }
      default:
        break;
    }
  }
  return events;
}

void Window::Present() { SDL_GL_SwapWindow(_impl->window); }

PixelImage Window::ReadPixels() const {
  const int width = WidthPixels();
  const int height = HeightPixels();
  PixelImage image(width, height);
  std::vector<std::uint8_t> rows(image.Pixels().size());
  // Rows are packed without padding, matching the stride of `width * 4` bytes used below.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadBuffer(GL_BACK);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
  // GL reads from the bottom row up; the image keeps rows from the top.
  const std::size_t stride = static_cast<std::size_t>(width) * 4;
  // For a height of 960, image row 0 is copied from GL row 959.
  for (int y = 0; y < height; ++y)
    std::copy_n(&rows[static_cast<std::size_t>(height - 1 - y) * stride], stride, &image.Pixels()[y * stride]);
  return image;
}

int Window::WidthPixels() const {
  int width = 1, height = 1;
  SDL_GL_GetDrawableSize(_impl->window, &width, &height);
  return width;
}

int Window::HeightPixels() const {
  int width = 1, height = 1;
  SDL_GL_GetDrawableSize(_impl->window, &width, &height);
  return height;
}

void Window::PostCloseRequest() {
  // SDL copies the event into its queue, so a local is enough; a later `PollEvents` reports it as
  // `CloseRequested`, on the same path as a real close button.
  SDL_Event e{};
  e.type = SDL_QUIT;
  SDL_PushEvent(&e);
}

}  // namespace Engine
