#pragma once

#include "Fundamentals/Basics/Cloneable.h"
#include "Status/Specifics/Attributes/StatusEffectAttribute.h"

namespace Implementations::Status {

/// On a unit: it is poisoned (damage over time and glow). On a projectile: a toxic trail.
class ToxinAttribute : public Fundamentals::Cloneable<ToxinAttribute, StatusEffectAttribute> {};

}  // namespace Implementations::Status
