#pragma once

#include <string_view>

#include "Combat/Specifics/Devices/RangedWeaponDevice.h"
#include "Engine/Core/Registered.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/Task.h"

namespace Implementations::Combat {

/// A ranged weapon whose shot is charged first: `Use` marks the charge
/// (`ChargingEffectAttribute` and `AttackEffectAttribute`) on the weapon and its owner,
/// then waits, at each frame's update, until the weapon's charging marker is taken
/// away (the owner's animation releases it) and only then marks the shot as a ranged
/// weapon does. While a charge is pending, or the weapon shoots, reloads or charges,
/// `Use` does nothing. `Deactivate` cancels a pending charge without a shot.
class ChargingWeaponDevice : public Engine::Registered<ChargingWeaponDevice, RangedWeaponDevice> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Combat.ChargingWeaponDevice, Game";

  ~ChargingWeaponDevice() override;

  void Use() override;
  /// Drops the shot, reload and charge markers, cancels a pending charge, then lets go as a ranged weapon.
  void Deactivate() override;

  /// True while a charge started by `Use` has neither shot nor been cancelled.
  bool IsCharging() const { return !_isCompleteLastShot; }

 private:
  Engine::Task<> Charge();

  Engine::CancellationSource _cancellationSource;  // of the pending charge; replaced at each charge
  bool _isCompleteLastShot = true;
};

}  // namespace Implementations::Combat
