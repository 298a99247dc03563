/*
 * Turns a text script into timed events and feeds them to the key and pointer sources as frames
 * advance. `ReadFile` loads the text and hands it to `Parse`, which takes each line apart with a
 * `LineReader` and throws at the first error. A `ScriptedInput` then walks the event list with
 * `_next`, relying on the non-decreasing frame order that `Parse` enforces.
 */
#include "Engine/Input/ScriptedInput.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "Engine/Input/KeyStateSource.h"
#include "Engine/Time/Time.h"

namespace Engine {

namespace {

// A cursor over one line: `Word` and the number readers consume `rest` from the front, while
// `Trimmed` only looks at it. It holds views and a reference, so the text and file name must
// outlive it.
struct LineReader {
  std::string_view rest;
  const std::string& fileName;
  int line;
  std::string_view last = {};  // the word the last number was read from

  [[noreturn]] void Fail(const std::string& message) const {
    throw ScriptedInputError(fileName + ":" + std::to_string(line) + ": " + message);
  }
  // Returns an empty view at the end of the line, which `Number` reports as a failure.
  std::string_view Word() {
    const std::size_t start = rest.find_first_not_of(" \t");
    if (start == std::string_view::npos) {
      rest = {};
      return {};
    }
    rest.remove_prefix(start);
    const std::size_t end = rest.find_first_of(" \t");
    const std::string_view word = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end);
    return word;
  }
  // A position is a finite number: from_chars also reads "nan" and "inf".
  float Position(const char* what) {
    const float value = Number<float>(what);
    if (!std::isfinite(value)) Fail("expected " + std::string(what) + ", found \"" + std::string(last) + "\"");
    return value;
  }
  template <class T>
  T Number(const char* what) {
    const std::string_view word = Word();
    last = word;
    T value{};
    // The whole word must be consumed, so "12px" fails although "12" parses; a value out of range
    // for `T` fails too.
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (word.empty() || error != std::errc() || end != word.data() + word.size())
      Fail("expected " + std::string(what) + ", found \"" + std::string(word) + "\"");
    return value;
  }
  std::string_view Trimmed() const {
    const std::size_t start = rest.find_first_not_of(" \t");
    if (start == std::string_view::npos) return {};
    const std::size_t end = rest.find_last_not_of(" \t\r");
    return rest.substr(start, end - start + 1);
  }
};

}  // namespace

std::vector<ScriptedEvent> ScriptedInput::Parse(std::string_view text, const std::string& fileName) {
  std::vector<ScriptedEvent> events;
  int lineNumber = 0;
  while (!text.empty()) {
    const std::size_t newline = text.find('\n');
    std::string_view line = text.substr(0, newline);
    text = newline == std::string_view::npos ? std::string_view() : text.substr(newline + 1);
    ++lineNumber;
    // `Word` does not split at a carriage return, so one left here would stick to the last number
    // and make it fail.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    LineReader reader{line, fileName, lineNumber};
    if (reader.Trimmed().empty() || reader.Trimmed().front() == '#') continue;

    ScriptedEvent event;
    event.frame = reader.Number<std::uint64_t>("a frame number");
    // Equal frames are fine: 5, 5, 7 passes, while 5, 7, 6 throws. `Feed` stops at the first
    // future event, so an earlier one behind it would be delayed.
    if (!events.empty() && event.frame < events.back().frame)
      reader.Fail("frame " + std::to_string(event.frame) + " comes after frame " + std::to_string(events.back().frame) +
                  "; frames never decrease");
    const std::string verb(reader.Word());
    if (verb == "press" || verb == "release") {
      // Takes the rest of the line, not one word, because names such as "Left Shift" contain a
      // space.
      const std::string_view name = reader.Trimmed();
      const std::optional<Key> key = KeyFromName(name);
      if (!key) reader.Fail("unknown key \"" + std::string(name) + "\"");
      event.isKey = true;
      event.key = *key;
      event.keyDown = verb == "press";
    } else if (verb == "down" || verb == "move" || verb == "up" || verb == "hover") {
      event.pointer.phase = verb == "down"   ? PointerPhase::Down
                            : verb == "move" ? PointerPhase::Move
                            : verb == "up"   ? PointerPhase::Up
                                             : PointerPhase::Hover;
      event.pointer.pointerId = reader.Number<int>("a pointer id");
      if (event.pointer.pointerId < 0) reader.Fail("a pointer id is 0 or more");
      const float x = reader.Position("an x position in pixels");
      const float y = reader.Position("a y position in pixels");
      event.pointer.positionPixels = {x, y};
      if (!reader.Trimmed().empty())
        reader.Fail("unexpected \"" + std::string(reader.Trimmed()) + "\" after the position");
    } else {
      reader.Fail("expected down, move, up, hover, press or release, found \"" + verb + "\"");
    }
    events.push_back(event);
  }
  return events;
}

std::vector<ScriptedEvent> ScriptedInput::ReadFile(const std::filesystem::path& file) {
  // A folder opens as a stream on some systems and reads as nothing.
  std::error_code error;
  // With an error code passed, a missing path does not throw here but reaches the stream check
  // below.
  if (std::filesystem::is_directory(file, error))
    throw ScriptedInputError(file.string() + ": the input script is a folder, not a file");
  std::ifstream in(file, std::ios::binary);
  if (!in) throw ScriptedInputError(file.string() + ": the input script cannot be read");
  std::stringstream text;
  text << in.rdbuf();
  return Parse(text.str(), file.string());
}

ScriptedInput::ScriptedInput(std::vector<ScriptedEvent> events, FrameLoop& loop, KeyStateSource& keys,
                             PointerSource& pointers)
    : _events(std::move(events)), _loop(loop), _keys(keys), _pointers(pointers) {
  // Before the sources advance, as the window's reports are.
  _handler = _loop.AddHandler(FramePhase::Initialization, PhaseOrder::Input - 1, [this] { Feed(); });
}

// The handler captures `this`, so it must not stay registered after the object is gone.
ScriptedInput::~ScriptedInput() { _loop.RemoveHandler(_handler); }

void ScriptedInput::Feed() {
  const std::uint64_t frame = Time::FrameCount();
  // With events at frames 0, 0 and 3, frame 0 hands on two and frame 3 the last. `<=` also picks
  // up events whose frame has already passed.
  for (; _next < _events.size() && _events[_next].frame <= frame; ++_next) {
    const ScriptedEvent& event = _events[_next];
    if (!event.isKey)
      _pointers.Report(event.pointer);
    else if (event.keyDown)
      _keys.Press(event.key);
    else
      _keys.Release(event.key);
  }
}

}  // namespace Engine
