#pragma once

#include <string_view>

#include "Characteristics/Specifics/FloatCharacteristicAttribute.h"

namespace Implementations::Combat {

/// A unit's movement speed in metres per second, under `CharacteristicsTag`; its
/// minimum and maximum bound the random speed a unit may get.
class MovementSpeedAttribute
    : public Fundamentals::Cloneable<MovementSpeedAttribute, Characteristics::FloatCharacteristicAttribute> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Combat.MovementSpeedAttribute, Game";
};

}  // namespace Implementations::Combat
