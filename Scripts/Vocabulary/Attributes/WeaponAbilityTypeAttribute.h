#pragma once

#include <string_view>

#include "Vocabulary/Attributes/AbilityTypeAttribute.h"

namespace Implementations::Units {

/// Marks a weapon skill; its category is "Weapon".
class WeaponAbilityTypeAttribute : public Fundamentals::Cloneable<WeaponAbilityTypeAttribute, AbilityTypeAttribute> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Units.WeaponAbilityTypeAttribute, Game";

  using Cloneable::Cloneable;
  std::string Type() const override { return "Weapon"; }
};

}  // namespace Implementations::Units
