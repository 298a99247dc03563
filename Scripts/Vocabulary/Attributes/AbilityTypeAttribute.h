#pragma once

#include <string_view>

#include "Vocabulary/Attributes/UnitTypeAttribute.h"

namespace Implementations::Units {

/// Marks a skill unit; its category is "Ability".
class AbilityTypeAttribute : public Fundamentals::Cloneable<AbilityTypeAttribute, UnitTypeAttribute> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Units.AbilityTypeAttribute, Game";

  using Cloneable::Cloneable;
  std::string Type() const override { return "Ability"; }
};

}  // namespace Implementations::Units
