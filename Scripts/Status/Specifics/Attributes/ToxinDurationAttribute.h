#pragma once

#include "Fundamentals/Basics/Cloneable.h"
#include "Fundamentals/Specifics/Attributes/FloatAttribute.h"

namespace Implementations::Status {

/// Seconds a toxin lasts.
class ToxinDurationAttribute : public Fundamentals::Cloneable<ToxinDurationAttribute, Fundamentals::FloatAttribute> {};

}  // namespace Implementations::Status
