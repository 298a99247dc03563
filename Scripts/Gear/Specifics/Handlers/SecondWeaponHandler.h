#pragma once

#include <memory>
#include <string_view>

#include "Gear/Specifics/Handlers/WeaponAttributeHandler.h"

#include "Engine/Core/Registered.h"

namespace Implementations::Gear {

/// The second weapon: follows the unit's `EquipmentsTag` `SecondWeaponAttribute` and arms its
/// `VariablesTag` `SecondDeviceAttribute` (the football girl's kick).
class SecondWeaponHandler : public Engine::Registered<SecondWeaponHandler, WeaponAttributeHandler> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Gear.SecondWeaponHandler, Game";

 protected:
  const Fundamentals::AttributeClass& SlotClass() const override { return SecondWeaponAttribute::StaticClass(); }
  std::string_view SlotName() const override { return "SecondWeaponAttribute"; }
  std::shared_ptr<Combat::DeviceAttribute> DeviceSlot(Fundamentals::IAttributable& unit, bool add) const override;
};

}  // namespace Implementations::Gear
