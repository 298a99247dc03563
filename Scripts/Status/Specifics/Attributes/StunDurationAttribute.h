#pragma once

#include "Fundamentals/Basics/Cloneable.h"
#include "Fundamentals/Specifics/Attributes/FloatAttribute.h"

namespace Implementations::Status {

/// Seconds a stun lasts.
class StunDurationAttribute : public Fundamentals::Cloneable<StunDurationAttribute, Fundamentals::FloatAttribute> {};

}  // namespace Implementations::Status
