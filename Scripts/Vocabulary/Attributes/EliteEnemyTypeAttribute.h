#pragma once

#include <string_view>

#include "Vocabulary/Attributes/EnemyTypeAttribute.h"

namespace Implementations::Units {

/// Marks an elite enemy, which counts as an enemy wherever one is asked for.
class EliteEnemyTypeAttribute : public Fundamentals::Cloneable<EliteEnemyTypeAttribute, EnemyTypeAttribute> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Units.EliteEnemyTypeAttribute, Game";

  using Cloneable::Cloneable;
};

}  // namespace Implementations::Units
