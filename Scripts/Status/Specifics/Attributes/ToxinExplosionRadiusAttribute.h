/*
 * Gives the toxin explosion's radius its own float class, so that this distance is not confused
 * with the toxin's damage or times in a key.
 */
#pragma once

#include <string_view>

#include "Fundamentals/Basics/Cloneable.h"
#include "Fundamentals/Specifics/Attributes/FloatAttribute.h"

namespace Implementations::Status {

/// Radius of the toxin death explosion.
class ToxinExplosionRadiusAttribute : public Fundamentals::Cloneable<ToxinExplosionRadiusAttribute, Fundamentals::FloatAttribute> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Status.ToxinExplosionRadiusAttribute, Game";
};

}  // namespace Implementations::Status
