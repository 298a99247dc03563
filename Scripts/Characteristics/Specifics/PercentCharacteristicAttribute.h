/*
 * Gives percent stats a type of their own; applying, denying and resetting come unchanged from the
 * integer base, whose source check they also pass.
 */
#pragma once

#include <string_view>

#include "Characteristics/Specifics/IntCharacteristicAttribute.h"

namespace Implementations::Characteristics {

/// An integer stat counted in percent.
class PercentCharacteristicAttribute
    : public Fundamentals::Cloneable<PercentCharacteristicAttribute, IntCharacteristicAttribute> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Characteristics.PercentCharacteristicAttribute, Game";
};

}  // namespace Implementations::Characteristics
