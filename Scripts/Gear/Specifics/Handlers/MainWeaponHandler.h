#pragma once

#include <memory>
#include <string_view>

#include "Gear/Specifics/Handlers/WeaponAttributeHandler.h"

#include "Engine/Core/Registered.h"

namespace Implementations::Gear {

/// The main weapon: follows the unit's `EquipmentsTag` `MainWeaponAttribute` and arms its
/// `VariablesTag` `MainDeviceAttribute`. A unit that also keeps a current device (a plain
/// `DeviceAttribute`, as the supports do) gets the new weapon there too while that slot holds
/// nothing or the weapon just released; a released weapon leaves that slot empty.
class MainWeaponHandler : public Engine::Registered<MainWeaponHandler, WeaponAttributeHandler> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Gear.MainWeaponHandler, Game";

 protected:
  const Fundamentals::AttributeClass& SlotClass() const override { return MainWeaponAttribute::StaticClass(); }
  std::string_view SlotName() const override { return "MainWeaponAttribute"; }
  std::shared_ptr<Combat::DeviceAttribute> DeviceSlot(Fundamentals::IAttributable& unit, bool add) const override;
  void OnArmed(Fundamentals::IAttributable& unit, const Engine::ComponentHandle<Combat::Device>& released,
               const Engine::ComponentHandle<Combat::Device>& held) override;
};

}  // namespace Implementations::Gear
