#pragma once

#include "Units/Specifics/Attributes/UnitTypeAttribute.h"

namespace Implementations::Units {

/// Marks a skill unit; its category is "Ability".
class AbilityTypeAttribute : public Fundamentals::Cloneable<AbilityTypeAttribute, UnitTypeAttribute> {
 public:
  using Cloneable::Cloneable;
  std::string Type() const override { return "Ability"; }
};

}  // namespace Implementations::Units
