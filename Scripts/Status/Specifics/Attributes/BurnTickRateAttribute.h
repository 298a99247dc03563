#pragma once

#include "Fundamentals/Basics/Cloneable.h"
#include "Fundamentals/Specifics/Attributes/FloatAttribute.h"

namespace Implementations::Status {

/// Seconds between burn ticks.
class BurnTickRateAttribute : public Fundamentals::Cloneable<BurnTickRateAttribute, Fundamentals::FloatAttribute> {};

}  // namespace Implementations::Status
