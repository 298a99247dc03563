/*
 * Gives all definitions one hash, matching their equality.
 */
#include "Units/Basics/UnitData.h"

#include <functional>
#include <string_view>

namespace Implementations::Units {

std::size_t UnitData::GetHashCode() const { return std::hash<std::string_view>{}("UnitData"); }

}  // namespace Implementations::Units
