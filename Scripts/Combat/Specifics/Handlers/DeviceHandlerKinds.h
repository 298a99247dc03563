#pragma once

#include "Combat/Specifics/Attributes/DeviceAttribute.h"
#include "Combat/Specifics/Attributes/GameplayReferences.h"
#include "Combat/Specifics/Handlers/DeviceAttributeHandlerOf.h"
#include "Combat/Specifics/Handlers/RefreshAttributeHandlerOf.h"
#include "Combat/Specifics/Handlers/UseDeviceAttributeHandlerOf.h"

namespace Implementations::Combat {

// The device handlers that units carry, one per slot kind; authored with the unit.

/// The slot of a unit with one device.
class DeviceAttributeHandler : public DeviceAttributeHandlerOf<DeviceAttribute> {};
/// The main weapon slot.
class MainDeviceAttributeHandler : public DeviceAttributeHandlerOf<MainDeviceAttribute> {};
/// The second weapon slot.
class SecondDeviceAttributeHandler : public DeviceAttributeHandlerOf<SecondDeviceAttribute> {};

/// Use requests for the unit's device.
class UseDeviceAttributeHandler : public UseDeviceAttributeHandlerOf<DeviceAttribute> {};
/// Use requests for the main weapon.
class UseMainDeviceAttributeHandler : public UseDeviceAttributeHandlerOf<MainDeviceAttribute> {};
/// Use requests for the second weapon.
class UseSecondDeviceAttributeHandler : public UseDeviceAttributeHandlerOf<SecondDeviceAttribute> {};

/// Reload requests for the unit's device.
class RefreshAttributeHandler : public RefreshAttributeHandlerOf<DeviceAttribute> {};
/// Reload requests for the second weapon.
class RefreshSecondAttributeHandler : public RefreshAttributeHandlerOf<SecondDeviceAttribute> {};

}  // namespace Implementations::Combat
