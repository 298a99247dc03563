#pragma once

#include "Fundamentals/Basics/Cloneable.h"
#include "Fundamentals/Specifics/Attributes/FloatAttribute.h"

namespace Implementations::Status {

/// Seconds a burn lasts.
class BurnDurationAttribute : public Fundamentals::Cloneable<BurnDurationAttribute, Fundamentals::FloatAttribute> {};

}  // namespace Implementations::Status
