#pragma once

#include "Units/Specifics/Attributes/UnitTypeAttribute.h"

namespace Implementations::Units {

/// Marks one of the player's units.
class PlayerTypeAttribute : public Fundamentals::Cloneable<PlayerTypeAttribute, UnitTypeAttribute> {
 public:
  using Cloneable::Cloneable;
};

}  // namespace Implementations::Units
