#pragma once

#include <string_view>

#include "Fundamentals/Specifics/Attributes/FloatAttribute.h"

namespace Implementations::Units {

/// The stat multiplier of one upgrade level.
class UpgradeStatsModifierAttribute
    : public Fundamentals::Cloneable<UpgradeStatsModifierAttribute, Fundamentals::FloatAttribute> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Units.UpgradeStatsModifierAttribute, Game";
};

}  // namespace Implementations::Units
