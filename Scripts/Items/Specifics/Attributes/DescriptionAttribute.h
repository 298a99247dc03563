#pragma once

#include <string_view>

#include "Fundamentals/Specifics/Attributes/StringAttribute.h"

namespace Implementations::Items {

/// The description text of an item kind.
class DescriptionAttribute : public Fundamentals::Cloneable<DescriptionAttribute, Fundamentals::StringAttribute> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Items.DescriptionAttribute, Game";
};

}  // namespace Implementations::Items
