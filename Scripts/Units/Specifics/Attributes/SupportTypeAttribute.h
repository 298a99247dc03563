#pragma once

#include "Units/Specifics/Attributes/UnitTypeAttribute.h"

namespace Implementations::Units {

/// Marks a support character; its category is "Support".
class SupportTypeAttribute : public Fundamentals::Cloneable<SupportTypeAttribute, UnitTypeAttribute> {
 public:
  using Cloneable::Cloneable;
  std::string Type() const override { return "Support"; }
};

}  // namespace Implementations::Units
