#pragma once

#include "Fundamentals/Basics/Cloneable.h"
#include "Fundamentals/Specifics/Attributes/FloatAttribute.h"

namespace Implementations::Status {

/// Radius of the toxin death explosion.
class ToxinExplosionRadiusAttribute : public Fundamentals::Cloneable<ToxinExplosionRadiusAttribute, Fundamentals::FloatAttribute> {};

}  // namespace Implementations::Status
