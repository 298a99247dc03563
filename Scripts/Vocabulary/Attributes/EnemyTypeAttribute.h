#pragma once

#include <string_view>

#include "Vocabulary/Attributes/UnitTypeAttribute.h"

namespace Implementations::Units {

/// Marks an enemy; its category is the authored text.
class EnemyTypeAttribute : public Fundamentals::Cloneable<EnemyTypeAttribute, UnitTypeAttribute> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Units.EnemyTypeAttribute, Game";

  using Cloneable::Cloneable;
};

}  // namespace Implementations::Units
