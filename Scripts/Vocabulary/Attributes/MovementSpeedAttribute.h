#pragma once

#include <string_view>

#include "Fundamentals/Specifics/Attributes/FloatAttribute.h"

namespace Implementations::Combat {

/// Speed in metres per second under `CharacteristicsTag`: a unit's walking speed
/// (its navigation agent's speed) or a projectile's flight speed. Its minimum and
/// maximum bound the random speed a unit may get; its maximum also sizes the
/// collision detectors' position buffers. Compares by its own class.
class MovementSpeedAttribute : public Fundamentals::Cloneable<MovementSpeedAttribute, Fundamentals::FloatAttribute,
                                                              Fundamentals::ClassEquality::Own> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Combat.MovementSpeedAttribute, Game";
};

}  // namespace Implementations::Combat
