#pragma once

#include <string_view>

#include "Fundamentals/Specifics/Attributes/SpriteAttribute.h"

namespace Implementations::Fundamentals {

/// The icon of an item, reward or drop.
class IconSpriteAttribute : public Cloneable<IconSpriteAttribute, SpriteAttribute> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Fundamentals.IconSpriteAttribute, Game";

  using Cloneable::Cloneable;
};

}  // namespace Implementations::Fundamentals
