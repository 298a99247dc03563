#pragma once

#include "Fundamentals/Basics/Cloneable.h"
#include "Status/Specifics/Attributes/StatusEffectAttribute.h"

namespace Implementations::Status {

/// The unit burns (shown by the burn particles).
class BurnAttribute : public Fundamentals::Cloneable<BurnAttribute, StatusEffectAttribute> {};

}  // namespace Implementations::Status
