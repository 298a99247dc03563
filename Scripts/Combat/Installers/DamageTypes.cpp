/*
 * Puts the damage side of combat into a type registry through one function, which hands groups of
 * classes to `Engine::RegisterTypes`: the attack record and the interfaces, then providers,
 * receivers, explosion handlers, and last a close attack and a detector. No state is kept here;
 * the result lives in the registry the caller passes in. Unlike `RegisterProjectileTypes`, the
 * function does not register the combat types itself, so that order is up to the caller.
 */
#include "Combat/Installers/DamageTypes.h"

#include "Combat/Specifics/Attacks/UnitAutohitAttackAttributeHandler.h"
#include "Combat/Specifics/Explosions/ExplodeOnDeathEffectHandler.h"
#include "Combat/Specifics/Explosions/ExplodeOnHitEffectHandler.h"
#include "Combat/Specifics/Explosions/ExplosionEffectHandler.h"
#include "Combat/Specifics/Explosions/ProjectileExplousionSpawnHandler.h"
#include "Combat/Specifics/Explosions/ToxinDeathExplosionAttributeHandler.h"
#include "Combat/Specifics/Projectiles/OverlapSphereDetector.h"
#include "Combat/Specifics/Providers/AbstractDamageProvider.h"
#include "Combat/Specifics/Providers/ColliderDamageProvider.h"
#include "Combat/Specifics/Providers/DisposableProjectileDamageProvider.h"
#include "Combat/Specifics/Providers/DisposablePushProjectileDamageProvider.h"
#include "Combat/Specifics/Providers/ExplosiveProjectileDamageProvider.h"
#include "Combat/Specifics/Providers/MeleeDamageProvider.h"
#include "Combat/Specifics/Providers/ProjectileDamageProvider.h"
#include "Combat/Specifics/Providers/SimpleDamageProvider.h"
#include "Combat/Specifics/Providers/StatusProjectileDamageProvider.h"
#include "Combat/Specifics/Receivers/JustPlayerDamageReceiver.h"
#include "Combat/Specifics/Receivers/SimpleDamageReceiver.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Vocabulary/Interfaces/AttackData.h"
#include "Vocabulary/Interfaces/IDamageProvider.h"
#include "Vocabulary/Interfaces/IDamageReceiver.h"

namespace Implementations::Combat {

void RegisterDamageTypes(Engine::TypeRegistry& registry) {
  // The interfaces go in ahead of the components in the calls below.
  Engine::RegisterTypes<AttackData, IDamageProvider, IDamageReceiver>(registry);
  // The abstract base heads the list of providers. A new provider has to be added here as well;
  // including its header alone registers nothing.
  Engine::RegisterTypes<AbstractDamageProvider, SimpleDamageProvider, ColliderDamageProvider, MeleeDamageProvider,
                        ProjectileDamageProvider, DisposableProjectileDamageProvider,
                        DisposablePushProjectileDamageProvider, ExplosiveProjectileDamageProvider,
                        StatusProjectileDamageProvider>(registry);
  Engine::RegisterTypes<SimpleDamageReceiver, JustPlayerDamageReceiver>(registry);
  Engine::RegisterTypes<ExplosionEffectHandler, ExplodeOnDeathEffectHandler, ExplodeOnHitEffectHandler,
                        ProjectileExplousionSpawnHandler, ToxinDeathExplosionAttributeHandler>(registry);
  // Neither the list in `RegisterWeaponTypes` nor the one in `RegisterProjectileTypes` names these
  // two, although they belong to attacks and projectiles by folder.
  Engine::RegisterTypes<UnitAutohitAttackAttributeHandler, OverlapSphereDetector>(registry);
}

}  // namespace Implementations::Combat
