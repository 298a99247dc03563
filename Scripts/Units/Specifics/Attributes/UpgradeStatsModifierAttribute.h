#pragma once

#include "Fundamentals/Specifics/Attributes/FloatAttribute.h"

namespace Implementations::Units {

/// The stat multiplier of one upgrade level.
class UpgradeStatsModifierAttribute
    : public Fundamentals::Cloneable<UpgradeStatsModifierAttribute, Fundamentals::FloatAttribute> {};

}  // namespace Implementations::Units
