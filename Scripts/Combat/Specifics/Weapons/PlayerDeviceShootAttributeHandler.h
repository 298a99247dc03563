#pragma once

#include <string_view>

#include "Combat/Specifics/Weapons/DeviceShootAttributeHandler.h"

#include "Engine/Core/Registered.h"

namespace Implementations::Combat {

/// The player's shoot handler: as the plain one, and each projectile also takes the
/// weapon's push-back, explode-on-death and explode-on-hit markers (present on the
/// projectile exactly when present on the weapon, so a pooled projectile keeps none
/// from an earlier shot).
class PlayerDeviceShootAttributeHandler
    : public Engine::Registered<PlayerDeviceShootAttributeHandler, DeviceShootAttributeHandler> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Combat.PlayerDeviceShootAttributeHandler, Game";

 protected:
  void ModifyProjectile(Projectile& projectile, TargetHandle target) override;
};

}  // namespace Implementations::Combat
