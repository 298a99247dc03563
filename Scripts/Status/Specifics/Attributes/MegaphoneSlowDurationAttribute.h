/*
 * Gives the megaphone slow's length its own float class, separate from its speed factor, so the
 * two numbers can be keyed and changed independently.
 */
#pragma once

#include <string_view>

#include "Fundamentals/Basics/Cloneable.h"
#include "Fundamentals/Specifics/Attributes/FloatAttribute.h"

namespace Implementations::Status {

/// Seconds the megaphone slow lasts.
class MegaphoneSlowDurationAttribute : public Fundamentals::Cloneable<MegaphoneSlowDurationAttribute, Fundamentals::FloatAttribute> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Status.MegaphoneSlowDurationAttribute, Game";
};

}  // namespace Implementations::Status
