#pragma once

#include <string_view>

#include "Fundamentals/Specifics/Attributes/FloatAttribute.h"

namespace Implementations::Gear {

/// Under `StaticsTag` of a support's level record: the support's scale multiplier at that level.
class UpgradeStatsModifierAttribute
    : public Fundamentals::Cloneable<UpgradeStatsModifierAttribute, Fundamentals::FloatAttribute,
                                     Fundamentals::ClassEquality::Own> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Gear.UpgradeStatsModifierAttribute, Game";
};

}  // namespace Implementations::Gear
