#pragma once

#include "Characteristics/Specifics/IntCharacteristicAttribute.h"

namespace Implementations::Characteristics {

/// An integer stat counted in percent.
class PercentCharacteristicAttribute
    : public Fundamentals::Cloneable<PercentCharacteristicAttribute, IntCharacteristicAttribute> {};

}  // namespace Implementations::Characteristics
