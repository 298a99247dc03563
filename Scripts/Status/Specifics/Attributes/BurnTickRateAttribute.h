/*
 * Gives the burn's tick interval its own float class; read as seconds between ticks, 0.5 means two
 * ticks a second and 2 means one every two seconds.
 */
#pragma once

#include <string_view>

#include "Fundamentals/Basics/Cloneable.h"
#include "Fundamentals/Specifics/Attributes/FloatAttribute.h"

namespace Implementations::Status {

/// Seconds between burn ticks.
class BurnTickRateAttribute : public Fundamentals::Cloneable<BurnTickRateAttribute, Fundamentals::FloatAttribute> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Status.BurnTickRateAttribute, Game";
};

}  // namespace Implementations::Status
