#pragma once

#include <string_view>

#include "Combat/Specifics/Weapons/Detail/TimedMarkerHandler.h"
#include "Engine/Core/BasesOf.h"
#include "Vocabulary/Attributes/CharacteristicNumbers.h"
#include "Vocabulary/Attributes/GameplayMarkers.h"

namespace Implementations::Combat {

/// Times an attack: takes `AttackEffectAttribute` away from its container (a weapon or
/// a unit) the container's `AttackDurationAttribute` seconds of scaled game time after
/// it arrived. The wait of an attack never ends a later one, and disabling the handler
/// ends the wait and takes the marker away.
class DeviceAttackAttributeHandler
    : public Detail::TimedMarkerHandler<AttackEffectAttribute, Equipments::AttackDurationAttribute> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Combat.DeviceAttackAttributeHandler, Game";
  using RegisteredBases = Engine::BasesOf<DeviceAttackAttributeHandler, Fundamentals::AttributeHandler>;
};

}  // namespace Implementations::Combat
