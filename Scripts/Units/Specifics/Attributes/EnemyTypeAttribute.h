#pragma once

#include "Units/Specifics/Attributes/UnitTypeAttribute.h"

namespace Implementations::Units {

/// Marks an enemy; its category is the authored text.
class EnemyTypeAttribute : public Fundamentals::Cloneable<EnemyTypeAttribute, UnitTypeAttribute> {
 public:
  using Cloneable::Cloneable;
};

}  // namespace Implementations::Units
