#pragma once

#include <string_view>

#include "Vocabulary/Attributes/UnitTypeAttribute.h"

namespace Implementations::Units {

/// Marks a support character; its category is "Support".
class SupportTypeAttribute : public Fundamentals::Cloneable<SupportTypeAttribute, UnitTypeAttribute> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Units.SupportTypeAttribute, Game";

  using Cloneable::Cloneable;
  std::string Type() const override { return "Support"; }
};

}  // namespace Implementations::Units
