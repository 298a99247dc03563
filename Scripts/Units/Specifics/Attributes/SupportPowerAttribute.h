#pragma once

#include "Fundamentals/Specifics/Attributes/IntAttribute.h"

namespace Implementations::Units {

/// The power rating of a support, shown by the support screens.
class SupportPowerAttribute : public Fundamentals::Cloneable<SupportPowerAttribute, Fundamentals::IntAttribute> {};

}  // namespace Implementations::Units
