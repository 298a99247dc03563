/*
 * Gives the cheer buff's attack-rate factor its own float class, apart from its damage factor; as
 * a factor, 1 changes nothing and 1.5 adds half.
 */
#pragma once

#include <string_view>

#include "Fundamentals/Basics/Cloneable.h"
#include "Fundamentals/Specifics/Attributes/FloatAttribute.h"

namespace Implementations::Status {

/// Attack-rate factor of the cheer buff.
class CheerAttackRateMultiplierAttribute : public Fundamentals::Cloneable<CheerAttackRateMultiplierAttribute, Fundamentals::FloatAttribute> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Status.CheerAttackRateMultiplierAttribute, Game";
};

}  // namespace Implementations::Status
