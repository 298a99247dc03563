#pragma once

#include "Fundamentals/Specifics/Attributes/SpriteAttribute.h"

namespace Implementations::Fundamentals {

/// The image shown by an item's stat-icon view.
class StatIconSpriteAttribute : public Cloneable<StatIconSpriteAttribute, SpriteAttribute> {
 public:
  using Cloneable::Cloneable;
};

}  // namespace Implementations::Fundamentals
