#pragma once

#include "Fundamentals/Basics/Cloneable.h"
#include "Fundamentals/Specifics/Attributes/FloatAttribute.h"

namespace Implementations::Status {

/// Damage factor of the cheer buff.
class CheerDamageMultiplierAttribute : public Fundamentals::Cloneable<CheerDamageMultiplierAttribute, Fundamentals::FloatAttribute> {};

}  // namespace Implementations::Status
