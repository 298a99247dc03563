/*
 * Turns numbers and member names from saved JSON into ints, throwing on a bad value instead of
 * clamping it. Both readers work in 64 bits and narrow only after the range check, as the limit of
 * 1000000000 fits an int.
 */
#include "Levels/Specifics/Detail/SavedNumbers.h"

#include <cmath>
#include <cstdint>
#include <nlohmann/json.hpp>

namespace Implementations::Levels::Detail {

int ReadSavedCount(const Engine::Json& value, const std::string& key, const std::string& path) {
  bool sound = false;
  std::int64_t number = 0;
  // Must come first: the library's `is_number_integer` is also true for unsigned values.
  if (value.is_number_unsigned()) {
    const std::uint64_t raw = value.get<std::uint64_t>();
    sound = raw <= static_cast<std::uint64_t>(kHighestSavedCount);
    // May wrap for a huge value, but `sound` is then false and the number is never returned.
    number = static_cast<std::int64_t>(raw);
  } else if (value.is_number_integer()) {
    number = value.get<std::int64_t>();
    sound = number >= 0 && number <= kHighestSavedCount;
  } else if (value.is_number_float()) {
    // Compared as a double: casting an out-of-range double to an integer is undefined.
    const double raw = value.get<double>();
    // 3.0 passes as 3, while 3.5 and -1.0 fail.
    sound = std::isfinite(raw) && raw == std::floor(raw) && raw >= 0.0 && raw <= kHighestSavedCount;
    if (sound) number = static_cast<std::int64_t>(raw);
  }
  if (!sound)
    throw Engine::JsonError(
        key, path,
        "expected a whole number from 0 to " + std::to_string(kHighestSavedCount) + ", found " + value.dump());
  return static_cast<int>(number);
}

int ReadLevelKey(const std::string& name, const std::string& key, const std::string& path) {
  // Ten digits are enough for the limit and too few to overflow `stoll`. "0012" gives 12; "" and
  // "+5" become 0 and fail below.
  const bool digits = !name.empty() && name.size() <= 10 && name.find_first_not_of("0123456789") == std::string::npos;
  const std::int64_t number = digits ? std::stoll(name) : 0;
  if (number < 1 || number > kHighestSavedCount)
    throw Engine::JsonError(key, path,
                            "expected a member named by a level number from 1 to " +
                                std::to_string(kHighestSavedCount) + ", found \"" + name + "\"");
  return static_cast<int>(number);
}

}  // namespace Implementations::Levels::Detail
