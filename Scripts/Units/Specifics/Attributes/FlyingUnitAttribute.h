#pragma once

#include "Fundamentals/Basics/AbstractAttribute.h"

namespace Implementations::Units {

/// Marks a flying unit.
class FlyingUnitAttribute : public Fundamentals::AbstractAttribute<FlyingUnitAttribute> {};

}  // namespace Implementations::Units
