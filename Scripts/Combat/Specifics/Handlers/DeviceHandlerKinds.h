#pragma once

#include <string_view>

#include "Combat/Specifics/Attributes/DeviceAttribute.h"
#include "Combat/Specifics/Attributes/GameplayReferences.h"
#include "Combat/Specifics/Handlers/DeviceAttributeHandlerOf.h"
#include "Combat/Specifics/Handlers/RefreshAttributeHandlerOf.h"
#include "Combat/Specifics/Handlers/UseDeviceAttributeHandlerOf.h"
#include "Engine/Core/BasesOf.h"

namespace Implementations::Combat {

// The device handlers that units carry, one per slot kind; authored with the unit.

/// The slot of a unit with one device.
class DeviceAttributeHandler : public DeviceAttributeHandlerOf<DeviceAttribute> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Combat.DeviceAttributeHandler, Game";
  using RegisteredBases = Engine::BasesOf<DeviceAttributeHandler, Fundamentals::AttributeHandler>;
};
/// The main weapon slot.
class MainDeviceAttributeHandler : public DeviceAttributeHandlerOf<MainDeviceAttribute> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Combat.MainDeviceAttributeHandler, Game";
  using RegisteredBases = Engine::BasesOf<MainDeviceAttributeHandler, Fundamentals::AttributeHandler>;
};
/// The second weapon slot.
class SecondDeviceAttributeHandler : public DeviceAttributeHandlerOf<SecondDeviceAttribute> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Combat.SecondDeviceAttributeHandler, Game";
  using RegisteredBases = Engine::BasesOf<SecondDeviceAttributeHandler, Fundamentals::AttributeHandler>;
};

/// Use requests for the unit's device.
class UseDeviceAttributeHandler : public UseDeviceAttributeHandlerOf<DeviceAttribute> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Combat.UseDeviceAttributeHandler, Game";
  using RegisteredBases = Engine::BasesOf<UseDeviceAttributeHandler, Fundamentals::AttributeHandler>;
};
/// Use requests for the main weapon.
class UseMainDeviceAttributeHandler : public UseDeviceAttributeHandlerOf<MainDeviceAttribute> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Combat.UseMainDeviceAttributeHandler, Game";
  using RegisteredBases = Engine::BasesOf<UseMainDeviceAttributeHandler, Fundamentals::AttributeHandler>;
};
/// Use requests for the second weapon.
class UseSecondDeviceAttributeHandler : public UseDeviceAttributeHandlerOf<SecondDeviceAttribute> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Combat.UseSecondDeviceAttributeHandler, Game";
  using RegisteredBases = Engine::BasesOf<UseSecondDeviceAttributeHandler, Fundamentals::AttributeHandler>;
};

/// Reload requests for the unit's device.
class RefreshAttributeHandler : public RefreshAttributeHandlerOf<DeviceAttribute> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Combat.RefreshAttributeHandler, Game";
  using RegisteredBases = Engine::BasesOf<RefreshAttributeHandler, Fundamentals::AttributeHandler>;
};
/// Reload requests for the second weapon.
class RefreshSecondAttributeHandler : public RefreshAttributeHandlerOf<SecondDeviceAttribute> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Combat.RefreshSecondAttributeHandler, Game";
  using RegisteredBases = Engine::BasesOf<RefreshSecondAttributeHandler, Fundamentals::AttributeHandler>;
};

}  // namespace Implementations::Combat
