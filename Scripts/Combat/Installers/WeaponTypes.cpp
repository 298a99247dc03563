/*
 * Adds the weapon devices and the handlers around them to the caller's registry, in four calls:
 * devices with their shooting, reloading and attacking, then handlers for units and effects, then
 * buffs and extra damage, then aiming, charging and targets. The function holds no state and calls
 * no other installer, so unlike `RegisterProjectileTypes` it relies on its caller for the combat
 * types.
 */
#include "Combat/Installers/WeaponTypes.h"

#include "Combat/Specifics/Attacks/FlashlightShineAttributeHandler.h"
#include "Combat/Specifics/Attacks/StopAttackAttributeHandler.h"
#include "Combat/Specifics/Attacks/UnitHitboxAttackAttributeHandler.h"
#include "Combat/Specifics/Attacks/UnitShootAttributeHandler.h"
#include "Items/Specifics/Attributes/AmountAttribute.h"
#include "Combat/Specifics/Devices/BuffDevice.h"
#include "Combat/Specifics/Devices/ChargingWeaponDevice.h"
#include "Combat/Specifics/Devices/MeleeWeaponDevice.h"
#include "Combat/Specifics/Devices/RangedWeaponDevice.h"
#include "Combat/Specifics/Weapons/AimAttributeHandler.h"
#include "Combat/Specifics/Weapons/ChargeEffectAnimationHandler.h"
#include "Combat/Specifics/Weapons/ChargeEffectAttributeHandler.h"
#include "Combat/Specifics/Weapons/CombatTargetAttributeHandler.h"
#include "Combat/Specifics/Weapons/DeviceAttackAttributeHandler.h"
#include "Combat/Specifics/Weapons/DeviceShootAttributeHandler.h"
#include "Combat/Specifics/Weapons/DeviceTargetSelectedAttributeHandler.h"
#include "Combat/Specifics/Weapons/ExtraDamageAttributeHandler.h"
#include "Combat/Specifics/Weapons/ExtraUseAttributeHandler.h"
#include "Combat/Specifics/Weapons/PlayerDeviceShootAttributeHandler.h"
#include "Combat/Specifics/Weapons/ReloadAttributeHandler.h"
#include "Combat/Specifics/Weapons/TargetSelectedAttributeHandler.h"
#include "Combat/Specifics/Weapons/UnitUseBuffEffectAttributeHandler.h"
#include "Combat/Specifics/Weapons/UziDeviceShootAttributeHandler.h"
#include "Engine/Scene/ComponentRegistry.h"

namespace Implementations::Combat {

void RegisterWeaponTypes(Engine::TypeRegistry& registry) {
  // `Items::AmountAttribute` comes from the items namespace but is registered with the weapons, so
  // this installer does not depend on an items installer for it.
  Engine::RegisterTypes<RangedWeaponDevice, ChargingWeaponDevice, MeleeWeaponDevice, BuffDevice, Items::AmountAttribute,
                        DeviceShootAttributeHandler, PlayerDeviceShootAttributeHandler, UziDeviceShootAttributeHandler,
                        ReloadAttributeHandler, DeviceAttackAttributeHandler>(registry);
  // Of the two close attacks for units only the hitbox one is listed here; the direct-hit
  // `UnitAutohitAttackAttributeHandler` is in `RegisterDamageTypes`, so a game that uses both
  // needs both calls.
  Engine::RegisterTypes<UnitShootAttributeHandler, UnitHitboxAttackAttributeHandler, StopAttackAttributeHandler,
                        FlashlightShineAttributeHandler, ExtraUseAttributeHandler, TargetSelectedAttributeHandler>(
      registry);
  Engine::RegisterTypes<UnitUseBuffEffectAttributeHandler, ExtraDamageAttributeHandler>(registry);
  // As with the calls above, a handler that is included but left out of the list would still
  // compile and yet stay unknown to the registry.
  Engine::RegisterTypes<AimAttributeHandler, ChargeEffectAnimationHandler, ChargeEffectAttributeHandler,
                        CombatTargetAttributeHandler, DeviceTargetSelectedAttributeHandler>(registry);
}

}  // namespace Implementations::Combat
