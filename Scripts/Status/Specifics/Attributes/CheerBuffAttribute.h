#pragma once

#include <string_view>

#include "Fundamentals/Basics/Cloneable.h"
#include "Status/Specifics/Attributes/StatusEffectAttribute.h"

namespace Implementations::Status {

/// The unit is cheered (shown by a particle).
class CheerBuffAttribute : public Fundamentals::Cloneable<CheerBuffAttribute, StatusEffectAttribute> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Status.CheerBuffAttribute, Game";
};

}  // namespace Implementations::Status
