#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// Writes a span as "[-][d.]hh:mm:ss[.fffffff]": whole days and a point when there are
/// any, then hours, minutes and seconds, then seven digits of fraction when there is one.
std::string FormatDurationText(std::chrono::milliseconds span);
/// Reads the form above (hours without a leading zero and fewer fraction digits accepted);
/// nothing for any other text or a field out of range.
std::optional<std::chrono::milliseconds> ParseDurationText(std::string_view text);

}  // namespace Engine
