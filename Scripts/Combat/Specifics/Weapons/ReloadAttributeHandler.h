#pragma once

#include <string_view>

#include "Combat/Specifics/Weapons/Detail/TimedMarkerHandler.h"
#include "Engine/Core/BasesOf.h"
#include "Vocabulary/Attributes/CharacteristicNumbers.h"
#include "Vocabulary/Attributes/GameplayMarkers.h"

namespace Implementations::Combat {

/// Times a reload: takes `ReloadEffectAttribute` away from its container (a weapon or
/// a unit) the container's `ReloadTimeAttribute` seconds of scaled game time after it
/// arrived. Disabling the handler cancels the reload and takes the marker away.
class ReloadAttributeHandler
    : public Detail::TimedMarkerHandler<ReloadEffectAttribute, Equipments::ReloadTimeAttribute> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Combat.ReloadAttributeHandler, Game";
  using RegisteredBases = Engine::BasesOf<ReloadAttributeHandler, Fundamentals::AttributeHandler>;
};

}  // namespace Implementations::Combat
