#pragma once

#include "Fundamentals/Basics/Cloneable.h"
#include "Fundamentals/Specifics/Attributes/FloatAttribute.h"

namespace Implementations::Status {

/// Seconds a cheer buff lasts.
class CheerBuffDurationAttribute : public Fundamentals::Cloneable<CheerBuffDurationAttribute, Fundamentals::FloatAttribute> {};

}  // namespace Implementations::Status
