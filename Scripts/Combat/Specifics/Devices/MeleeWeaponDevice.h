#pragma once

#include <string_view>

#include "Combat/Specifics/Devices/UsableDevice.h"

#include "Engine/Core/Registered.h"

namespace Implementations::Combat {

/// A close-combat weapon: `Use` marks an attack (`AttackEffectAttribute`) on the owner and
/// the weapon and asks for a refresh (`ReloadRequiredAttribute`); a weapon that is
/// attacking or reloading ignores `Use`. `Refresh` clears the request and starts a reload.
class MeleeWeaponDevice : public Engine::Registered<MeleeWeaponDevice, UsableDevice> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Combat.MeleeWeaponDevice, Game";

  void Use() override;
  void Refresh() override;
  /// Drops the weapon's attack and refresh markers and the owner's attack marker, then lets go.
  void Deactivate() override;
};

}  // namespace Implementations::Combat
