#pragma once

#include "Fundamentals/Basics/Cloneable.h"
#include "Status/Specifics/Attributes/StatusEffectAttribute.h"

namespace Implementations::Status {

/// The unit is cheered (shown by a particle).
class CheerBuffAttribute : public Fundamentals::Cloneable<CheerBuffAttribute, StatusEffectAttribute> {};

}  // namespace Implementations::Status
