#pragma once

#include <string_view>

#include "Fundamentals/Basics/AbstractAttribute.h"

namespace Implementations::Units {

/// On a unit: it is the current selection or highlight. On an owned item: the item is equipped.
class SelectedEffectAttribute : public Fundamentals::AbstractAttribute<SelectedEffectAttribute> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Units.SelectedEffectAttribute, Game";
};

}  // namespace Implementations::Units
