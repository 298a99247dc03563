#pragma once

#include <string_view>

#include "Vocabulary/Attributes/UnitTypeAttribute.h"

namespace Implementations::Units {

/// Marks one of the player's units.
class PlayerTypeAttribute : public Fundamentals::Cloneable<PlayerTypeAttribute, UnitTypeAttribute> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Units.PlayerTypeAttribute, Game";

  using Cloneable::Cloneable;
};

}  // namespace Implementations::Units
