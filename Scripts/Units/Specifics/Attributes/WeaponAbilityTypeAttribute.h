#pragma once

#include "Units/Specifics/Attributes/AbilityTypeAttribute.h"

namespace Implementations::Units {

/// Marks a weapon skill; its category is "Weapon".
class WeaponAbilityTypeAttribute : public Fundamentals::Cloneable<WeaponAbilityTypeAttribute, AbilityTypeAttribute> {
 public:
  using Cloneable::Cloneable;
  std::string Type() const override { return "Weapon"; }
};

}  // namespace Implementations::Units
