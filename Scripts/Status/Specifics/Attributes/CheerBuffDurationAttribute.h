/*
 * Gives the cheer buff's length its own float class; the number lives here, while
 * CheerBuffAttribute only marks that a unit is cheered.
 */
#pragma once

#include <string_view>

#include "Fundamentals/Basics/Cloneable.h"
#include "Fundamentals/Specifics/Attributes/FloatAttribute.h"

namespace Implementations::Status {

/// Seconds a cheer buff lasts.
class CheerBuffDurationAttribute : public Fundamentals::Cloneable<CheerBuffDurationAttribute, Fundamentals::FloatAttribute> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Status.CheerBuffDurationAttribute, Game";
};

}  // namespace Implementations::Status
