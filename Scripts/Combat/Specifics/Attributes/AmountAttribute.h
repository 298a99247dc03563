#pragma once

#include <string_view>

#include "Fundamentals/Specifics/Attributes/IntAttribute.h"

namespace Implementations::Combat {

/// Under `CharacteristicsTag` of a weapon: the projectiles of one volley, spread side by
/// side; a weapon without it fires one.
class AmountAttribute
    : public Fundamentals::Cloneable<AmountAttribute, Fundamentals::IntAttribute, Fundamentals::ClassEquality::Own> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Combat.AmountAttribute, Game";
};

}  // namespace Implementations::Combat
