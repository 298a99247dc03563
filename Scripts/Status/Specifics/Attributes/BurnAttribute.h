#pragma once

#include <string_view>

#include "Fundamentals/Basics/Cloneable.h"
#include "Status/Specifics/Attributes/StatusEffectAttribute.h"

namespace Implementations::Status {

/// The unit burns (shown by the burn particles).
class BurnAttribute : public Fundamentals::Cloneable<BurnAttribute, StatusEffectAttribute> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Status.BurnAttribute, Game";
};

}  // namespace Implementations::Status
