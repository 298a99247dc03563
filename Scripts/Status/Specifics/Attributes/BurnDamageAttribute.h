#pragma once

#include "Fundamentals/Basics/Cloneable.h"
#include "Fundamentals/Specifics/Attributes/FloatAttribute.h"

namespace Implementations::Status {

/// Damage of one burn tick.
class BurnDamageAttribute : public Fundamentals::Cloneable<BurnDamageAttribute, Fundamentals::FloatAttribute> {};

}  // namespace Implementations::Status
