#pragma once

#include "Fundamentals/Basics/AbstractAttribute.h"

namespace Implementations::Status {

/// Common base of the status markers. A hit that carries one under `EffectsTag`
/// is status damage, shown without blood.
class StatusEffectAttribute : public Fundamentals::AbstractAttribute<StatusEffectAttribute> {};

}  // namespace Implementations::Status
