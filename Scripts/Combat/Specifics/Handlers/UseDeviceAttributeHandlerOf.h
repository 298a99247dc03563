#pragma once

#include "Combat/Specifics/Handlers/Detail/DeviceRequestRelay.h"
#include "Vocabulary/Attributes/GameplayMarkers.h"

namespace Implementations::Combat {

/// Use requests: each `UseEffectAttribute` added under the unit's `EffectsTag`
/// calls `Use` once on the device held by the unit's `VariablesTag` T, or logs
/// "Device does not exist!" when there is none; the marker is removed either way.
template <class T>
class UseDeviceAttributeHandlerOf : public Detail::DeviceRequestRelay<UseEffectAttribute, T, &Device::Use> {};

}  // namespace Implementations::Combat
