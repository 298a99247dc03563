#pragma once

namespace Implementations::UI {

/// The synchronised oscillation's value at `seconds` of game time: within each
/// cycle of `periodSeconds` + `intervalSeconds`, |amplitude × sin(2π p / period)|
/// for the first `periodSeconds` (two humps), then 0 for the interval.
/// A period of 0 or less gives 0.
float OscillationValue(double seconds, float amplitude, float periodSeconds, float intervalSeconds);

}  // namespace Implementations::UI
