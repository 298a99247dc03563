/*
 * Converts millisecond spans to text such as "-1.02:03:04.5000000" and back, keeping no state
 * between calls. The writer splits the span with division and remainder. The parser gathers
 * numbers and separators in two lists, takes a fraction off the back and a day count off the
 * front, and then requires exactly three numbers joined by colons.
 */
#include "Engine/Time/DurationText.h"

#include <cctype>
#include <cstdio>
#include <vector>

namespace Engine {

std::string FormatDurationText(std::chrono::milliseconds span) {
  long long ms = span.count();
  std::string text;
  if (ms < 0) {
    text = "-";
    ms = -ms;
  }
  const long long days = ms / 86'400'000, hours = ms / 3'600'000 % 24, minutes = ms / 60'000 % 60,
                  seconds = ms / 1000 % 60, fraction = ms % 1000;
  char buffer[48];
  if (days != 0) text += std::to_string(days) + ".";
  std::snprintf(buffer, sizeof buffer, "%02lld:%02lld:%02lld", hours, minutes, seconds);
  text += buffer;
  if (fraction != 0) {
    // The fraction has three digits, and four fixed zeros fill it up to seven: 50 ms gives
    // ".0500000".
    std::snprintf(buffer, sizeof buffer, ".%03lld0000", fraction);
    text += buffer;
  }
  return text;
}

std::optional<std::chrono::milliseconds> ParseDurationText(std::string_view text) {
  bool negative = false;
  if (!text.empty() && text.front() == '-') {
    negative = true;
    text.remove_prefix(1);
  }
  // Split into the numbers between separators, noting whether a day part leads.
  std::vector<long long> parts;
  std::vector<char> separators;
  std::size_t at = 0;
  while (true) {
    const std::size_t start = at;
    long long value = 0;
    while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]))) {
      // Checked before each multiplication, so a number ends at 1,000,000,009 at most and the sum
      // of milliseconds below fits a long long.
      if (value > 100'000'000) return std::nullopt;
      value = value * 10 + (text[at] - '0');
      ++at;
    }
    if (at == start) return std::nullopt;
    parts.push_back(value);
    if (at == text.size()) break;
    if (text[at] != ':' && text[at] != '.') return std::nullopt;
    separators.push_back(text[at]);
    ++at;
    // A point starts a fraction only after three numbers; in "1.02:03:04" it comes after the first
    // and so marks the days.
    if (separators.back() == '.' && parts.size() >= 3) {
      // The fraction of a second: scale its digits to milliseconds.
      const std::size_t digitsStart = at;
      long long fraction = 0, scale = 100;
      while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]))) {
        fraction += (text[at] - '0') * scale;
        // After three digits the scale is 0, so further digits are accepted but add nothing:
        // "1234567" gives 123.
        scale /= 10;
        ++at;
      }
      if (at == digitsStart || at != text.size()) return std::nullopt;
      separators.pop_back();
      // Parsed numbers are never negative, so a negative entry can only be the fraction; the extra
      // -1 keeps a zero fraction recognisable. 500 is stored as -501.
      parts.push_back(-1 - fraction);  // marked fraction
      break;
    }
  }
  long long fraction = 0;
  if (!parts.empty() && parts.back() < 0) {
    fraction = -1 - parts.back();
    parts.pop_back();
  }
  long long days = 0;
  if (!separators.empty() && separators.front() == '.') {
    days = parts.front();
    parts.erase(parts.begin());
    separators.erase(separators.begin());
  }
  if (parts.size() != 3) return std::nullopt;
  for (const char separator : separators)
    if (separator != ':') return std::nullopt;
  if (parts[0] > 23 || parts[1] > 59 || parts[2] > 59) return std::nullopt;
  // "1.02:03:04.5" becomes 26 hours, 1,563 minutes, 93,784 seconds and finally 93,784,500 ms.
  const long long ms = (((days * 24 + parts[0]) * 60 + parts[1]) * 60 + parts[2]) * 1000 + fraction;
  return std::chrono::milliseconds(negative ? -ms : ms);
}

}  // namespace Engine
