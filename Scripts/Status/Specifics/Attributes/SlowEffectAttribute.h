#pragma once

#include "Fundamentals/Basics/Cloneable.h"
#include "Status/Specifics/Attributes/StatusEffectAttribute.h"

namespace Implementations::Status {

/// The unit is slowed (shown by particles).
class SlowEffectAttribute : public Fundamentals::Cloneable<SlowEffectAttribute, StatusEffectAttribute> {};

}  // namespace Implementations::Status
