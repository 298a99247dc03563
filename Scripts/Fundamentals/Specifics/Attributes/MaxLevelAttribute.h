#pragma once

#include <string_view>

#include "Fundamentals/Specifics/Attributes/LevelAttribute.h"

namespace Implementations::Fundamentals {

/// The highest level an upgrade reaches. It compares equal to any
/// `LevelAttribute` and hashes alike, but is its own class in containers and copies.
class MaxLevelAttribute : public Cloneable<MaxLevelAttribute, LevelAttribute, ClassEquality::Inherited> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Fundamentals.MaxLevelAttribute, Game";
};

}  // namespace Implementations::Fundamentals
