/*
 * Gives toxin damage its own float class; the amount is per tick, so 3 damage over four ticks adds
 * up to 12.
 */
#pragma once

#include <string_view>

#include "Fundamentals/Basics/Cloneable.h"
#include "Fundamentals/Specifics/Attributes/FloatAttribute.h"

namespace Implementations::Status {

/// Damage of one toxin tick.
class ToxinDamageAttribute : public Fundamentals::Cloneable<ToxinDamageAttribute, Fundamentals::FloatAttribute> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Status.ToxinDamageAttribute, Game";
};

}  // namespace Implementations::Status
