#pragma once

#include "Fundamentals/Basics/Cloneable.h"
#include "Fundamentals/Specifics/Attributes/FloatAttribute.h"

namespace Implementations::Status {

/// Damage of one toxin tick.
class ToxinDamageAttribute : public Fundamentals::Cloneable<ToxinDamageAttribute, Fundamentals::FloatAttribute> {};

}  // namespace Implementations::Status
