#pragma once

#include <string_view>

#include "Fundamentals/Specifics/Attributes/IntAttribute.h"

namespace Implementations::Fundamentals {

/// A level: the current level of an owned item, or a level on data.
class LevelAttribute : public Cloneable<LevelAttribute, IntAttribute> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Fundamentals.LevelAttribute, Game";

  /// Value, minimum and maximum 0.
  LevelAttribute() = default;
  /// Holds the level with limits 0 and 2147483647, without events.
  explicit LevelAttribute(int level);
};

}  // namespace Implementations::Fundamentals
