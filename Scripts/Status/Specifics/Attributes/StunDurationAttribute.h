/*
 * Gives the stun's length its own float class; StunAttribute is the marker for the stunned state
 * and declares no number of its own.
 */
#pragma once

#include <string_view>

#include "Fundamentals/Basics/Cloneable.h"
#include "Fundamentals/Specifics/Attributes/FloatAttribute.h"

namespace Implementations::Status {

/// Seconds a stun lasts.
class StunDurationAttribute : public Fundamentals::Cloneable<StunDurationAttribute, Fundamentals::FloatAttribute> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Status.StunDurationAttribute, Game";
};

}  // namespace Implementations::Status
