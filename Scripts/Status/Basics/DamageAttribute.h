#pragma once

#include <string_view>

#include "Fundamentals/Basics/Cloneable.h"
#include "Fundamentals/Specifics/Attributes/FloatAttribute.h"

namespace Implementations::Status {

/// The damage of one hit (under `DynamicsTag` of the hit record).
class DamageAttribute : public Fundamentals::Cloneable<DamageAttribute, Fundamentals::FloatAttribute> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Status.DamageAttribute, Game";
};

}  // namespace Implementations::Status
