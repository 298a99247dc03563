/*
 * Gives the burn's length a class of its own over FloatAttribute, which keeps it apart from the
 * toxin, stun and cheer durations in keys.
 */
#pragma once

#include <string_view>

#include "Fundamentals/Basics/Cloneable.h"
#include "Fundamentals/Specifics/Attributes/FloatAttribute.h"

namespace Implementations::Status {

/// Seconds a burn lasts.
class BurnDurationAttribute : public Fundamentals::Cloneable<BurnDurationAttribute, Fundamentals::FloatAttribute> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Status.BurnDurationAttribute, Game";
};

}  // namespace Implementations::Status
