#pragma once

#include <cstdint>
#include <filesystem>
#include <glm/vec2.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Input/Key.h"
#include "Engine/Input/PointerSource.h"
#include "Engine/Time/FrameLoop.h"

namespace Engine {

class KeyStateSource;

/// A malformed input script; the message starts with "file:line: ".
class ScriptedInputError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// One timed event of an input script.
struct ScriptedEvent {
  std::uint64_t frame = 0;  ///< the frame it shows in (`Time::FrameCount()`, the first frame is 0)
  bool isKey = false;
  PointerReport pointer{};  ///< when not a key
  Key key = Key::None;      ///< when a key
  bool keyDown = false;
};

/// Plays timed pointer and key events into the same sources the window feeds,
/// on the frame counter, so a headless run is steered frame-exactly. The
/// script is lines of text; blank lines and lines starting with '#' are skipped:
///   FRAME down|move|up|hover ID X Y   a pointer (0 the mouse, 1 and up touches), pixels from the bottom-left
///   FRAME press|release KEY           a key by its name ("W", "Space", "Left Shift")
/// Frames never decrease. Each event shows in its frame, as a window's report
/// arriving just before it would; events of frames already past show in the next frame.
class ScriptedInput {
 public:
  /// Reads a script; throws `ScriptedInputError` naming `fileName` and the line.
  static std::vector<ScriptedEvent> Parse(std::string_view text, const std::string& fileName);
  /// Reads a script file; throws `ScriptedInputError` naming the file when it cannot be read or parsed.
  static std::vector<ScriptedEvent> ReadFile(const std::filesystem::path& file);

  /// Plays `events` with the frames of `loop`; everything given must outlive the player.
  ScriptedInput(std::vector<ScriptedEvent> events, FrameLoop& loop, KeyStateSource& keys, PointerSource& pointers);
  ~ScriptedInput();
  ScriptedInput(const ScriptedInput&) = delete;
  ScriptedInput& operator=(const ScriptedInput&) = delete;

  /// True once every event has been handed on.
  bool Finished() const { return _next == _events.size(); }

 private:
  void Feed();

  std::vector<ScriptedEvent> _events;
  std::size_t _next = 0;
  FrameLoop& _loop;
  KeyStateSource& _keys;
  PointerSource& _pointers;
  PhaseHandlerId _handler;
};

}  // namespace Engine
