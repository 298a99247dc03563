/*
 * Gives the cheer buff's damage factor its own float class; as a factor, 1.5 turns 10 damage into
 * 15, and 1 leaves it alone.
 */
#pragma once

#include <string_view>

#include "Fundamentals/Basics/Cloneable.h"
#include "Fundamentals/Specifics/Attributes/FloatAttribute.h"

namespace Implementations::Status {

/// Damage factor of the cheer buff.
class CheerDamageMultiplierAttribute : public Fundamentals::Cloneable<CheerDamageMultiplierAttribute, Fundamentals::FloatAttribute> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Status.CheerDamageMultiplierAttribute, Game";
};

}  // namespace Implementations::Status
