/*
 * Gives the toxin's tick interval its own float class; as seconds between ticks, a larger number
 * means fewer ticks, so 0.25 gives four a second.
 */
#pragma once

#include <string_view>

#include "Fundamentals/Basics/Cloneable.h"
#include "Fundamentals/Specifics/Attributes/FloatAttribute.h"

namespace Implementations::Status {

/// Seconds between toxin ticks.
class ToxinTickRateAttribute : public Fundamentals::Cloneable<ToxinTickRateAttribute, Fundamentals::FloatAttribute> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Status.ToxinTickRateAttribute, Game";
};

}  // namespace Implementations::Status
