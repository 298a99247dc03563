/*
 * Turns numbers and seconds into display text without consulting the locale. The methods share no
 * state, so they can be called in any order. Short leans on Fixed for non-finite values and those
 * below a thousand.
 */
#include "Engine/UI/NumberFormat.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace Engine {

std::string NumberFormat::Thousands(std::int64_t value) {
  // Unsigned arithmetic keeps the smallest 64-bit value from overflowing on negation.
  std::uint64_t magnitude = value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
  std::string digits = std::to_string(magnitude);
  std::string grouped;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // A separator goes in wherever a multiple of three digits remains: 1234567 gets one before
    // index 1 (six left) and one before index 4 (three left).
    if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
    grouped += digits[i];
  }
  return value < 0 ? "-" + grouped : grouped;
}

std::string NumberFormat::Fixed(double value, int decimals) {
  decimals = std::clamp(decimals, 0, 9);
  if (!std::isfinite(value)) return std::isnan(value) ? "NaN" : (value > 0 ? "Infinity" : "-Infinity");
  const double scale = std::pow(10.0, decimals);
  // Rounding happens before formatting because fmt would round an exact tie to even, giving "2"
  // for 2.5 instead of "3".
  double rounded = std::round(value * scale) / scale;
  if (rounded == 0.0) rounded = 0.0;  // no "-0"
  return fmt::format("{:.{}f}", rounded, decimals);
}

std::string NumberFormat::Short(double value) {
  if (!std::isfinite(value)) return Fixed(value, 0);
  constexpr std::array<const char*, 4> kSuffixes{"K", "M", "B", "T"};
  const double magnitude = std::abs(value);
  if (magnitude < 1000.0) return Fixed(std::trunc(value), 0);
  int index = 0;
  double scaled = magnitude / 1000.0;
  // Stops at the last suffix, so larger values keep growing in front of it: 1e15 reads "1000T".
  while (scaled >= 1000.0 && index + 1 < static_cast<int>(kSuffixes.size())) {
    scaled /= 1000.0;
    ++index;
  }
  // Floors to tenths: 999999 becomes 999.999, then 9999 tenths, then 999.9. The small addend keeps
  // a product that lands just under a whole tenth from dropping to the one below. Working on the
  // magnitude makes negatives round toward zero.
  const double tenths = std::floor(scaled * 10.0 + 1e-9) / 10.0;
  std::string text = fmt::format("{:.1f}", tenths);
  if (text.size() > 2 && text.compare(text.size() - 2, 2, ".0") == 0) text.resize(text.size() - 2);
  return (value < 0 ? "-" : "") + text + kSuffixes[static_cast<std::size_t>(index)];
}

std::string NumberFormat::Timer(double seconds) {
  // NaN and negatives become 0, and the cap keeps infinity and huge values within the range of the
  // integer cast. 3725.9 gives 3725, shown as "1:02:05".
  const auto whole = static_cast<std::int64_t>(std::isnan(seconds) || seconds < 0.0 ? 0.0 : std::min(seconds, 9.0e15));
  const std::int64_t hours = whole / 3600;
  const std::int64_t minutes = (whole / 60) % 60;
  const std::int64_t secs = whole % 60;
  if (hours > 0) return fmt::format("{}:{:02}:{:02}", hours, minutes, secs);
  return fmt::format("{:02}:{:02}", minutes, secs);
}

// The sign is not counted in the width, so (-7, 2) gives "-07"; numbers longer than the width are
// not cut.
std::string NumberFormat::Padded(std::int64_t value, int digits) {
  digits = std::clamp(digits, 1, 19);
  if (value < 0) return "-" + Padded(-(value + 1) + 1, digits);
  return fmt::format("{:0{}}", value, digits);
}

}  // namespace Engine
