#pragma once

#include "Fundamentals/Specifics/Attributes/SpriteAttribute.h"

namespace Implementations::Fundamentals {

/// The background image shown by an item's background view.
class BackgroundSpriteAttribute : public Cloneable<BackgroundSpriteAttribute, SpriteAttribute> {
 public:
  using Cloneable::Cloneable;
};

}  // namespace Implementations::Fundamentals
