#pragma once

#include "Units/Specifics/Attributes/EnemyTypeAttribute.h"

namespace Implementations::Units {

/// Marks an elite enemy, which counts as an enemy wherever one is asked for.
class EliteEnemyTypeAttribute : public Fundamentals::Cloneable<EliteEnemyTypeAttribute, EnemyTypeAttribute> {
 public:
  using Cloneable::Cloneable;
};

}  // namespace Implementations::Units
