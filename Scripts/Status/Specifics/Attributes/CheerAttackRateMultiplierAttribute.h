#pragma once

#include "Fundamentals/Basics/Cloneable.h"
#include "Fundamentals/Specifics/Attributes/FloatAttribute.h"

namespace Implementations::Status {

/// Attack-rate factor of the cheer buff.
class CheerAttackRateMultiplierAttribute : public Fundamentals::Cloneable<CheerAttackRateMultiplierAttribute, Fundamentals::FloatAttribute> {};

}  // namespace Implementations::Status
