#pragma once

#include <string_view>

#include "Fundamentals/Specifics/Attributes/SpriteAttribute.h"

namespace Implementations::Fundamentals {

/// The background image shown by an item's background view.
class BackgroundSpriteAttribute : public Cloneable<BackgroundSpriteAttribute, SpriteAttribute> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Fundamentals.BackgroundSpriteAttribute, Game";

  using Cloneable::Cloneable;
};

}  // namespace Implementations::Fundamentals
