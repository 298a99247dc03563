#pragma once

#include "Fundamentals/Basics/Cloneable.h"
#include "Fundamentals/Specifics/Attributes/FloatAttribute.h"

namespace Implementations::Status {

/// Speed factor of the megaphone slow.
class MegaphoneSlowMultiplierAttribute : public Fundamentals::Cloneable<MegaphoneSlowMultiplierAttribute, Fundamentals::FloatAttribute> {};

}  // namespace Implementations::Status
