#pragma once

#include "Fundamentals/Basics/AbstractAttribute.h"

namespace Implementations::Units {

/// On a unit: it is the current selection or highlight. On an owned item: the item is equipped.
class SelectedEffectAttribute : public Fundamentals::AbstractAttribute<SelectedEffectAttribute> {};

}  // namespace Implementations::Units
