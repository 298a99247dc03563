#pragma once

#include <string_view>

#include "Combat/Specifics/Devices/UsableDevice.h"

#include "Engine/Core/Registered.h"

namespace Implementations::Combat {

/// A weapon that shoots: `Use` marks a shot (`ShootEffectAttribute`) on the weapon and
/// its owner, and with "_reloadAfterShot" also a reload; a weapon that is shooting or
/// reloading ignores `Use`. `Refresh` starts a reload. The shoot and reload handlers
/// on the weapon take the markers away again.
class RangedWeaponDevice : public Engine::Registered<RangedWeaponDevice, UsableDevice> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Combat.RangedWeaponDevice, Game";

  void Use() override;
  void Refresh() override;
  /// Drops the reload request and the owner's shot and reload markers, then lets go as a usable device.
  void Deactivate() override;

  bool ReloadsAfterShot() const { return _reloadAfterShot; }
  void SetReloadAfterShot(bool reload) { _reloadAfterShot = reload; }

  /// Reads or writes the usable device's fields and "_reloadAfterShot".
  void Serialize(Engine::JsonArchive& archive) override;

 protected:
  /// Adds the shot markers (device first, then owner) and, with "_reloadAfterShot", the reload ones.
  void MarkShot();
  /// Adds `ReloadEffectAttribute` to the device, then to the owner.
  void MarkReload();

 private:
  bool _reloadAfterShot = false;
};

}  // namespace Implementations::Combat
