#pragma once

#include <cstdint>
#include <string>

namespace Engine {

/// Number and time texts for the UI, always in one fixed form (decimal point
/// '.', group separator ','), whatever the machine's locale.
class NumberFormat {
 public:
  /// Whole number with groups of three: 1234567 -> "1,234,567", -1000 -> "-1,000".
  static std::string Thousands(std::int64_t value);
  /// Rounded half away from zero to `decimals` places (0 to 9): 2.5 -> "3", 1.25 (2) -> "1.25".
  static std::string Fixed(double value, int decimals);
  /// Short form with K, M, B, T and one decimal dropped when zero: 999 -> "999",
  /// 1500 -> "1.5K", 2000000 -> "2M"; rounding down so 999999 reads "999.9K".
  static std::string Short(double value);
  /// Seconds as "mm:ss", or "h:mm:ss" from an hour; negative and NaN read as 0,
  /// fractions are dropped.
  static std::string Timer(double seconds);
  /// A whole number padded with zeros to `digits`: (7, 2) -> "07".
  static std::string Padded(std::int64_t value, int digits);
};

}  // namespace Engine
