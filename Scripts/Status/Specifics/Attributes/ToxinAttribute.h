#pragma once

#include <string_view>

#include "Fundamentals/Basics/Cloneable.h"
#include "Status/Specifics/Attributes/StatusEffectAttribute.h"

namespace Implementations::Status {

/// On a unit: it is poisoned (damage over time and glow). On a projectile: a toxic trail.
class ToxinAttribute : public Fundamentals::Cloneable<ToxinAttribute, StatusEffectAttribute> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Status.ToxinAttribute, Game";
};

}  // namespace Implementations::Status
