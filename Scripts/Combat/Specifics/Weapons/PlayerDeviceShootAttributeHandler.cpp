/*
 * Extends the base shoot handler's projectile step by carrying three effect markers over from the
 * weapon, one call per marker, for each projectile it is given.
 */
#include "Combat/Specifics/Weapons/PlayerDeviceShootAttributeHandler.h"

#include "Combat/Specifics/Devices/Device.h"
#include "Combat/Specifics/Projectile.h"
#include "Vocabulary/Attributes/CharacteristicMarkers.h"
#include "Vocabulary/Attributes/GameplayMarkers.h"
#include "Vocabulary/Tags/GameplayTags.h"

namespace Implementations::Combat {

void PlayerDeviceShootAttributeHandler::ModifyProjectile(Projectile& projectile, TargetHandle target) {
  DeviceShootAttributeHandler::ModifyProjectile(projectile, target);
  const Device* weapon = Weapon();
  // Without a weapon there is nothing to compare with, so the projectile keeps just what the base
  // step gave it.
  if (weapon == nullptr) return;
  HandleAttribute<Gameplay::EffectsTag, PushBackEffectAttribute>(*weapon, projectile);
  HandleAttribute<Gameplay::EffectsTag, Equipments::ExplodeOnDeathAttribute>(*weapon, projectile);
  HandleAttribute<Gameplay::EffectsTag, Equipments::ExplodeOnHitAttribute>(*weapon, projectile);
}

}  // namespace Implementations::Combat
