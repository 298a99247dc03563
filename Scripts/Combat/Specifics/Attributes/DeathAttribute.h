#pragma once

#include "Fundamentals/Basics/AbstractAttribute.h"

namespace Implementations::Combat {

/// The death marker: added under `EffectsTag` once per life of an attributable
/// scene object; the object's death handler takes it away when it is disabled.
class DeathAttribute : public Fundamentals::AbstractAttribute<DeathAttribute> {};

}  // namespace Implementations::Combat
