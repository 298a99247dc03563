/*
 * Gives the megaphone slow's speed factor its own float class; a smaller factor slows more, so 0.4
 * leaves 40 percent of the speed and 1 leaves all.
 */
#pragma once

#include <string_view>

#include "Fundamentals/Basics/Cloneable.h"
#include "Fundamentals/Specifics/Attributes/FloatAttribute.h"

namespace Implementations::Status {

/// Speed factor of the megaphone slow.
class MegaphoneSlowMultiplierAttribute : public Fundamentals::Cloneable<MegaphoneSlowMultiplierAttribute, Fundamentals::FloatAttribute> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Status.MegaphoneSlowMultiplierAttribute, Game";
};

}  // namespace Implementations::Status
