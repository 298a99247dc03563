#pragma once

#include <string_view>

#include "Fundamentals/Basics/AbstractAttribute.h"
#include "Fundamentals/Specifics/Attributes/FloatAttribute.h"
#include "Fundamentals/Specifics/Attributes/IntAttribute.h"

// The unit markers and the unit values. None has members of its own, so they
// share this catalogue header.

namespace Implementations::Units {

/// Marks a flying unit.
class FlyingUnitAttribute : public Fundamentals::AbstractAttribute<FlyingUnitAttribute> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Units.FlyingUnitAttribute, Game";
};

/// While present under `EffectsTag`, hits on the unit deal no damage.
class ImmortalEffectAttribute : public Fundamentals::AbstractAttribute<ImmortalEffectAttribute> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Units.ImmortalEffectAttribute, Game";
};

/// On a unit: it is the current selection or highlight. On an owned item: the item is equipped.
class SelectedEffectAttribute : public Fundamentals::AbstractAttribute<SelectedEffectAttribute> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Units.SelectedEffectAttribute, Game";
};

/// The power rating of a support, shown by the support screens.
class SupportPowerAttribute : public Fundamentals::Cloneable<SupportPowerAttribute, Fundamentals::IntAttribute> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Units.SupportPowerAttribute, Game";
};

/// The stat multiplier of one upgrade level.
class UpgradeStatsModifierAttribute
    : public Fundamentals::Cloneable<UpgradeStatsModifierAttribute, Fundamentals::FloatAttribute> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Units.UpgradeStatsModifierAttribute, Game";
};

}  // namespace Implementations::Units
