#pragma once

#include <string_view>

#include "Fundamentals/Specifics/Attributes/SpriteAttribute.h"

namespace Implementations::Fundamentals {

/// The large picture of an item kind, shown on its detail popups.
class BigIconAttribute : public Cloneable<BigIconAttribute, SpriteAttribute> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Fundamentals.BigIconAttribute, Game";

  using Cloneable::Cloneable;
};

}  // namespace Implementations::Fundamentals
