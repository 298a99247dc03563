#pragma once

#include "Fundamentals/Basics/Cloneable.h"
#include "Status/Specifics/Attributes/StatusEffectAttribute.h"

namespace Implementations::Status {

/// The unit is stunned (shown by a particle).
class StunAttribute : public Fundamentals::Cloneable<StunAttribute, StatusEffectAttribute> {};

}  // namespace Implementations::Status
