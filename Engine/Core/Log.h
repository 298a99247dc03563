#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class LogLevel { Info, Warning, Error };

/// One line as it reached the log.
struct LogLine {
  LogLevel level = LogLevel::Info;
  std::string text;
};

/// The engine's log: info, warning and error lines through spdlog.
class Log {
 public:
  static void Info(std::string_view text);
  static void Warning(std::string_view text);
  static void Error(std::string_view text);

  template <class... Args>
  static void Info(fmt::format_string<Args...> format, Args&&... args) {
    Info(std::string_view(fmt::format(format, std::forward<Args>(args)...)));
  }
  template <class... Args>
  static void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Warning(std::string_view(fmt::format(format, std::forward<Args>(args)...)));
  }
  template <class... Args>
  static void Error(fmt::format_string<Args...> format, Args&&... args) {
    Error(std::string_view(fmt::format(format, std::forward<Args>(args)...)));
  }

  /// Writes a line of the given level.
  static void Write(LogLevel level, std::string_view text);

  /// Silences or restores the console output (captures still receive lines).
  static void SetConsoleEnabled(bool enabled);
  /// Also appends every line to the given file; an empty path stops that.
  static void SetFile(const std::string& path);
};

/// Collects every log line written while it exists, for tests to assert on.
/// Captures nest: each one sees the lines written during its own lifetime.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<LogLine>& Lines() const { return _lines; }
  /// True when a line of the level contains the text.
  bool Contains(LogLevel level, std::string_view text) const;
  /// Number of lines of the level.
  std::size_t Count(LogLevel level) const;
  void Clear() { _lines.clear(); }

 private:
  friend class Log;
  std::vector<LogLine> _lines;
};

}  // namespace Engine
