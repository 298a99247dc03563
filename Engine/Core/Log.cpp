/*
 * Passes each line to the live captures, then the console, then an optional file. All of them hang
 * off one state object, built on first use and guarded by its mutex. Captures enter their address
 * in that state when constructed and take it out when destroyed, and writing appends to them while
 * the lock is held.
 */
#include "Engine/Core/Log.h"

#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <memory>
#include <mutex>

namespace Engine {
namespace {

struct LogState {
  std::mutex mutex;
  std::shared_ptr<spdlog::logger> console;
  std::shared_ptr<spdlog::logger> file;
  bool consoleEnabled = true;
  std::vector<LogCapture*> captures;
};

LogState& State() {
  static LogState state;
  return state;
}

// Builds the logger on first use. The caller must hold the state's mutex, since the check and the
// assignment are not guarded here.
spdlog::logger& Console(LogState& state) {
  if (!state.console) {
    auto sink = std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
    state.console = std::make_shared<spdlog::logger>("game", sink);
    state.console->set_pattern("[%l] %v");
  }
  return *state.console;
}

spdlog::level::level_enum ToSpd(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return spdlog::level::info;
    case LogLevel::Warning: return spdlog::level::warn;
    case LogLevel::Error: return spdlog::level::err;
  }
  // Reached only by a value outside the enumeration, which is then logged as info.
  return spdlog::level::info;
}

}  // namespace

void Log::Info(std::string_view text) { Write(LogLevel::Info, text); }
void Log::Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }

void Log::Write(LogLevel level, std::string_view text) {
  LogState& state = State();
  // The mutex is not recursive, so nothing called below may log through this class again on the
  // same thread.
  std::lock_guard lock(state.mutex);
  for (LogCapture* capture : state.captures) capture->_lines.push_back(LogLine{level, std::string(text)});
  // The text goes in as an argument, not as the format, so braces in it are printed as they are.
  if (state.consoleEnabled) Console(state).log(ToSpd(level), "{}", text);
  if (state.file) {
    state.file->log(ToSpd(level), "{}", text);
    // Flushing after each line hands it to the system at once instead of leaving it in the
    // stream's buffer.
    state.file->flush();
  }
}

void Log::SetConsoleEnabled(bool enabled) {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  state.consoleEnabled = enabled;
}

void Log::SetFile(const std::string& path) {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  // The old file is dropped first, so if opening the new one throws, file logging stays off.
  state.file.reset();
  if (path.empty()) return;
  // False means append: what the file already holds is kept.
  auto sink = std::make_shared<spdlog::sinks::basic_file_sink_mt>(path, false);
  state.file = std::make_shared<spdlog::logger>("game-file", sink);
  state.file->set_pattern("[%Y-%m-%d %H:%M:%S.%e] [%l] %v");
}

LogCapture::LogCapture() {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  // The raw pointer stays good because the destructor removes it and copying is deleted.
  state.captures.push_back(this);
}

LogCapture::~LogCapture() {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  std::erase(state.captures, this);
}

bool LogCapture::Contains(LogLevel level, std::string_view text) const {
  return std::any_of(_lines.begin(), _lines.end(), [&](const LogLine& line) {
    return line.level == level && line.text.find(text) != std::string::npos;
  });
}

std::size_t LogCapture::Count(LogLevel level) const {
  return static_cast<std::size_t>(
      std::count_if(_lines.begin(), _lines.end(), [&](const LogLine& line) { return line.level == level; }));
}

}  // namespace Engine
