#pragma once

#include <string_view>

#include "Fundamentals/Basics/Cloneable.h"
#include "Status/Specifics/Attributes/StatusEffectAttribute.h"

namespace Implementations::Status {

/// The unit is slowed (shown by particles).
class SlowEffectAttribute : public Fundamentals::Cloneable<SlowEffectAttribute, StatusEffectAttribute> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Status.SlowEffectAttribute, Game";
};

}  // namespace Implementations::Status
