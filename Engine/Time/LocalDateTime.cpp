/*
 * Keeps a local date and time as one signed count of milliseconds from the start of year 1 and
 * converts it to and from calendar fields and ISO text. ParseIso checks the text strictly and then
 * hands its fields to FromParts, which does the calendar arithmetic and accepts fields out of
 * range. Formatting, Date and TimeOfDay all split the count at midnight through FloorToDay, so
 * they agree on where a day begins.
 */
#include "Engine/Time/LocalDateTime.h"

#include <cctype>
#include <cstdio>

namespace Engine {
namespace {

using std::chrono::days;
using std::chrono::milliseconds;

constexpr std::chrono::sys_days kEpoch = std::chrono::sys_days(std::chrono::year(1) / 1 / 1);
constexpr milliseconds kDay = std::chrono::duration_cast<milliseconds>(days(1));

// The remainder takes the sign of the value, so times before the epoch need the correction: -1 ms
// has rest 86,399,999 and floors to -86,400,000, the midnight before it.
milliseconds FloorToDay(milliseconds value) {
  milliseconds rest = value % kDay;
  if (rest.count() < 0) rest += kDay;
  return value - rest;
}

// Reads `count` digits at `at`, or -1.
int ReadDigits(std::string_view text, std::size_t at, std::size_t count) {
  // A field that runs past the end counts as unreadable, so callers may ask for any position
  // without checking the length.
  if (at + count > text.size()) return -1;
  int value = 0;
  for (std::size_t i = at; i < at + count; ++i) {
    if (!std::isdigit(static_cast<unsigned char>(text[i]))) return -1;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

// Tests only the form of the ending: nothing, "Z", or a sign and "hh:mm". The offset's value is
// not used.
bool IsOffset(std::string_view rest) {
  if (rest.empty() || rest == "Z") return true;
  if (rest.size() != 6 || (rest[0] != '+' && rest[0] != '-') || rest[3] != ':') return false;
  return ReadDigits(rest, 1, 2) >= 0 && ReadDigits(rest, 4, 2) >= 0;
}

}  // namespace

LocalDateTime LocalDateTime::FromParts(int year, int month, int day, int hour, int minute, int second,
                                       int millisecond) {
  // Normalise the month first so that the calendar sees a valid one; the day may overflow freely.
  int monthIndex = month - 1;
  // Month 14 has index 13 and becomes February of the next year. Month 0 has index -1, which
  // division leaves in the same year, so the branch below turns it into December of the year
  // before.
  year += monthIndex / 12;
  monthIndex %= 12;
  if (monthIndex < 0) {
    monthIndex += 12;
    --year;
  }
  const std::chrono::sys_days first =
      std::chrono::sys_days(std::chrono::year(year) / std::chrono::month(static_cast<unsigned>(monthIndex + 1)) / 1);
  // The day is added as a distance from the first of the month, so day 0 is the last day of the
  // previous month and 31 April is 1 May.
  const milliseconds sinceEpoch = std::chrono::duration_cast<milliseconds>(first - kEpoch) + days(day - 1) +
                                  std::chrono::hours(hour) + std::chrono::minutes(minute) +
                                  std::chrono::seconds(second) + milliseconds(millisecond);
  return LocalDateTime(sinceEpoch);
}

std::optional<LocalDateTime> LocalDateTime::ParseIso(std::string_view text) {
  const int year = ReadDigits(text, 0, 4), month = ReadDigits(text, 5, 2), day = ReadDigits(text, 8, 2);
  const int hour = ReadDigits(text, 11, 2), minute = ReadDigits(text, 14, 2), second = ReadDigits(text, 17, 2);
  // The order matters: once the seconds have been read, the text has at least 19 characters, so
  // the separator positions tested after them exist.
  if (year < 0 || month < 1 || month > 12 || day < 1 || hour < 0 || hour > 23 || minute < 0 || minute > 59 ||
      second < 0 || second > 59 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' ||
      text[16] != ':')
    return std::nullopt;
  const std::chrono::year_month_day date{std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                                         std::chrono::day(static_cast<unsigned>(day))};
  // FromParts would roll 30 February over into March, so a day the month does not have must be
  // refused here.
  if (!date.ok()) return std::nullopt;
  std::size_t at = 19;
  int millisecond = 0;
  if (at < text.size() && text[at] == '.') {
    ++at;
    const std::size_t digitsStart = at;
    int scale = 100;
    while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]))) {
      millisecond += (text[at] - '0') * scale;
      // Reaches 0 after the third digit; the rest are skipped, not rounded.
      scale /= 10;
      ++at;
    }
    if (at == digitsStart) return std::nullopt;
  }
  if (!IsOffset(text.substr(at))) return std::nullopt;
  return FromParts(year, month, day, hour, minute, second, millisecond);
}

std::string LocalDateTime::ToIsoText() const {
  // Flooring keeps the time of day between 0 and 86,399,999 ms even before the epoch.
  const milliseconds dayStart = FloorToDay(_sinceEpoch);
  const std::chrono::year_month_day date{kEpoch + std::chrono::duration_cast<days>(dayStart)};
  const long long ofDay = (_sinceEpoch - dayStart).count();
  char buffer[40];
  const long long ms = ofDay % 1000, totalSeconds = ofDay / 1000;
  int length = std::snprintf(buffer, sizeof buffer, "%04d-%02u-%02uT%02lld:%02lld:%02lld", static_cast<int>(date.year()),
                             static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                             totalSeconds / 3600, totalSeconds / 60 % 60, totalSeconds % 60);
  if (ms != 0) length += std::snprintf(buffer + length, sizeof buffer - length, ".%03lld", ms);
  return std::string(buffer, static_cast<std::size_t>(length));
}

LocalDateTime LocalDateTime::Date() const { return LocalDateTime(FloorToDay(_sinceEpoch)); }

// Together with Date() this adds up to the original value.
milliseconds LocalDateTime::TimeOfDay() const { return _sinceEpoch - FloorToDay(_sinceEpoch); }

}  // namespace Engine
