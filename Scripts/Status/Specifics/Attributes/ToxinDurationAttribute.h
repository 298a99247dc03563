/*
 * Gives the toxin's length its own float class, separate from its tick interval; ToxinAttribute
 * marks the poisoned state and declares no time itself.
 */
#pragma once

#include <string_view>

#include "Fundamentals/Basics/Cloneable.h"
#include "Fundamentals/Specifics/Attributes/FloatAttribute.h"

namespace Implementations::Status {

/// Seconds a toxin lasts.
class ToxinDurationAttribute : public Fundamentals::Cloneable<ToxinDurationAttribute, Fundamentals::FloatAttribute> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Status.ToxinDurationAttribute, Game";
};

}  // namespace Implementations::Status
