/*
 * Gives burn damage a float class of its own, so a key can tell it from toxin damage; the type
 * name is its only addition.
 */
#pragma once

#include <string_view>

#include "Fundamentals/Basics/Cloneable.h"
#include "Fundamentals/Specifics/Attributes/FloatAttribute.h"

namespace Implementations::Status {

/// Damage of one burn tick.
class BurnDamageAttribute : public Fundamentals::Cloneable<BurnDamageAttribute, Fundamentals::FloatAttribute> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Status.BurnDamageAttribute, Game";
};

}  // namespace Implementations::Status
