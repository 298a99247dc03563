/*
 * A unit type for turrets whose category is fixed in code, not authored.
 */
#pragma once

#include <string_view>

#include "Vocabulary/Attributes/UnitTypeAttribute.h"

namespace Implementations::Units {

/// Marks a turret; its category is "Turret".
class TurretTypeAttribute : public Fundamentals::Cloneable<TurretTypeAttribute, UnitTypeAttribute> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Units.TurretTypeAttribute, Game";

  using Cloneable::Cloneable;
  // Builds the string from a literal, so no member state can change it.
  std::string Type() const override { return "Turret"; }
};

}  // namespace Implementations::Units
