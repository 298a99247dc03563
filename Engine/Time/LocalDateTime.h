#pragma once

#include <chrono>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// A date and time of day on the device's local calendar, to the millisecond, with no
/// time zone. The default value (0001-01-01T00:00:00) marks a time that was never set.
/// Local times jump with daylight-saving changes and clock changes: differences between
/// two of them are wall-clock differences, not elapsed time.
class LocalDateTime {
 public:
  constexpr LocalDateTime() = default;

  /// The given calendar date and time; fields out of range are normalised by the calendar
  /// (month 13 is January of the next year).
  static LocalDateTime FromParts(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                                 int millisecond = 0);
  /// Reads "YYYY-MM-DDTHH:MM:SS" with an optional fraction of a second (any number of
  /// digits, kept to the millisecond) and an optional trailing "Z" or UTC offset, which is
  /// ignored; nothing for any other text.
  static std::optional<LocalDateTime> ParseIso(std::string_view text);

  /// "YYYY-MM-DDTHH:MM:SS", with ".fff" appended when the milliseconds are not zero.
  std::string ToIsoText() const;

  bool IsSet() const { return _sinceEpoch.count() != 0; }
  /// Midnight of the same day.
  LocalDateTime Date() const;
  /// Time since midnight.
  std::chrono::milliseconds TimeOfDay() const;
  /// Milliseconds since 0001-01-01T00:00:00.
  std::chrono::milliseconds SinceEpoch() const { return _sinceEpoch; }

  LocalDateTime operator+(std::chrono::milliseconds span) const { return LocalDateTime(_sinceEpoch + span); }
  std::chrono::milliseconds operator-(const LocalDateTime& other) const { return _sinceEpoch - other._sinceEpoch; }
  auto operator<=>(const LocalDateTime&) const = default;

 private:
  explicit constexpr LocalDateTime(std::chrono::milliseconds sinceEpoch) : _sinceEpoch(sinceEpoch) {}

  std::chrono::milliseconds _sinceEpoch{0};
};

}  // namespace Engine
