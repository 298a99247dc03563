#pragma once

#include <string_view>

#include "Combat/Specifics/Attributes/DeviceAttribute.h"
#include "Combat/Specifics/Handlers/Detail/DeviceRequestRelay.h"
#include "Engine/Core/BasesOf.h"
#include "Vocabulary/Attributes/GameplayMarkers.h"

namespace Implementations::Combat {

/// On a unit: each `AlternativeUseEffectAttribute` added under its `EffectsTag` calls
/// `AlternativeUse` once on the device of its `DeviceAttribute` (or logs "Device does not
/// exist!") and is removed again.
class ExtraUseAttributeHandler
    : public Detail::DeviceRequestRelay<AlternativeUseEffectAttribute, DeviceAttribute, &Device::AlternativeUse> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Combat.ExtraUseAttributeHandler, Game";
  using RegisteredBases = Engine::BasesOf<ExtraUseAttributeHandler, Fundamentals::AttributeHandler>;
};

}  // namespace Implementations::Combat
