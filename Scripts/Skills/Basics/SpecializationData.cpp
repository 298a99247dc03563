/*
 * Gives every instance the same hash, in step with an equality that always holds.
 */
#include "Skills/Basics/SpecializationData.h"

#include <functional>

namespace Implementations::Skills {

std::size_t SpecializationData::GetHashCode() const { return std::hash<std::string_view>{}("SpecializationData"); }

}  // namespace Implementations::Skills
