#pragma once

#include "Fundamentals/Basics/Cloneable.h"
#include "Fundamentals/Specifics/Attributes/FloatAttribute.h"

namespace Implementations::Status {

/// Seconds between toxin ticks.
class ToxinTickRateAttribute : public Fundamentals::Cloneable<ToxinTickRateAttribute, Fundamentals::FloatAttribute> {};

}  // namespace Implementations::Status
