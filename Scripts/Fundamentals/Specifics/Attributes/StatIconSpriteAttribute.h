#pragma once

#include <string_view>

#include "Fundamentals/Specifics/Attributes/SpriteAttribute.h"

namespace Implementations::Fundamentals {

/// The image shown by an item's stat-icon view.
class StatIconSpriteAttribute : public Cloneable<StatIconSpriteAttribute, SpriteAttribute> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Fundamentals.StatIconSpriteAttribute, Game";

  using Cloneable::Cloneable;
};

}  // namespace Implementations::Fundamentals
