#pragma once

#include "Fundamentals/Basics/AbstractAttribute.h"

namespace Implementations::Units {

/// While present under `EffectsTag`, hits on the unit deal no damage.
class ImmortalEffectAttribute : public Fundamentals::AbstractAttribute<ImmortalEffectAttribute> {};

}  // namespace Implementations::Units
