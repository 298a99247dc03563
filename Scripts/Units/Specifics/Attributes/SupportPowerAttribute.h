#pragma once

#include <string_view>

#include "Fundamentals/Specifics/Attributes/IntAttribute.h"

namespace Implementations::Units {

/// The power rating of a support, shown by the support screens.
class SupportPowerAttribute : public Fundamentals::Cloneable<SupportPowerAttribute, Fundamentals::IntAttribute> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Units.SupportPowerAttribute, Game";
};

}  // namespace Implementations::Units
