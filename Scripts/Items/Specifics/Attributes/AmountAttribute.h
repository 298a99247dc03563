#pragma once

#include <string_view>

#include "Fundamentals/Specifics/Attributes/IntAttribute.h"

namespace Implementations::Items {

/// A count: the stack size of an item under `DynamicsTag`; under `CharacteristicsTag` of a
/// weapon, the projectiles of one volley, spread side by side (a weapon without it fires one).
class AmountAttribute
    : public Fundamentals::Cloneable<AmountAttribute, Fundamentals::IntAttribute, Fundamentals::ClassEquality::Own> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Items.AmountAttribute, Game";
};

}  // namespace Implementations::Items
