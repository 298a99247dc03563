#pragma once

#include "Fundamentals/Specifics/Attributes/SpriteAttribute.h"

namespace Implementations::Fundamentals {

/// The icon of an item, reward or drop.
class IconSpriteAttribute : public Cloneable<IconSpriteAttribute, SpriteAttribute> {
 public:
  using Cloneable::Cloneable;
};

}  // namespace Implementations::Fundamentals
