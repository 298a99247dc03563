#pragma once

#include "Combat/Specifics/Handlers/Detail/DeviceRequestRelay.h"
#include "Vocabulary/Attributes/GameplayMarkers.h"

namespace Implementations::Combat {

/// Reload requests: each `RefreshEffectAttribute` added under the unit's
/// `EffectsTag` calls `Refresh` once on the device held by the unit's
/// `VariablesTag` T, or logs "Device does not exist!"; the marker is removed either way.
template <class T>
class RefreshAttributeHandlerOf : public Detail::DeviceRequestRelay<RefreshEffectAttribute, T, &Device::Refresh> {};

}  // namespace Implementations::Combat
