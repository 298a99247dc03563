#pragma once

#include <string_view>

#include "Fundamentals/Basics/Cloneable.h"
#include "Status/Specifics/Attributes/StatusEffectAttribute.h"

namespace Implementations::Status {

/// The unit is stunned (shown by a particle).
class StunAttribute : public Fundamentals::Cloneable<StunAttribute, StatusEffectAttribute> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Status.StunAttribute, Game";
};

}  // namespace Implementations::Status
