#pragma once

#include "Fundamentals/Basics/Cloneable.h"
#include "Fundamentals/Specifics/Attributes/FloatAttribute.h"

namespace Implementations::Status {

/// Seconds the megaphone slow lasts.
class MegaphoneSlowDurationAttribute : public Fundamentals::Cloneable<MegaphoneSlowDurationAttribute, Fundamentals::FloatAttribute> {};

}  // namespace Implementations::Status
