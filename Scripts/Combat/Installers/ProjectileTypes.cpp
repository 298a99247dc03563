/*
 * Registers the projectile components, but first runs the combat registration they rest on, so a
 * single call is enough to get both. The classes then go to the registry in one list, from the
 * detector interface to the concrete movers and detectors.
 */
#include "Combat/Installers/ProjectileTypes.h"

#include "Combat/Installers/CombatTypes.h"
#include "Combat/Specifics/Projectiles/ExplosiveProjectileMovementController.h"
#include "Combat/Specifics/Projectiles/ProjectileArcMovementController.h"
#include "Combat/Specifics/Projectiles/ProjectileBallisticMovementController.h"
#include "Combat/Specifics/Projectiles/ProjectileBoxCastCollisionDetector.h"
#include "Combat/Specifics/Projectiles/ProjectileDeathHandler.h"
#include "Combat/Specifics/Projectiles/ProjectileMovementController.h"
#include "Combat/Specifics/Projectiles/ProjectileRaycastCollisionDetector.h"
#include "Combat/Specifics/Projectiles/ProjectileSphereCastAllCollisionDetector.h"
#include "Combat/Specifics/Projectiles/ProjectileSpherecastCollisionDetector.h"
#include "Combat/Specifics/Projectiles/RicochetController.h"
#include "Combat/Specifics/Projectiles/ProjectileTargetMovementController.h"
#include "Engine/Scene/ComponentRegistry.h"

namespace Implementations::Combat {

void RegisterProjectileTypes(Engine::TypeRegistry& registry) {
  // Must stay ahead of the list below. Calling it when the combat types are already in is
  // harmless, because registering again does nothing.
  RegisterCombatTypes(registry);
  // `ICollisionDetector`, `ProjectileCollisionDetector` and `ProjectileStepCollisionDetector` have
  // no include named after them above; their declarations arrive through the other headers, so
  // check this list before dropping one.
  Engine::RegisterTypes<ICollisionDetector, ProjectileMovementController, ProjectileCollisionDetector, ProjectileRaycastCollisionDetector,
                        ProjectileSpherecastCollisionDetector, ProjectileDeathHandler, ProjectileArcMovementController,
                        ProjectileBallisticMovementController, RicochetController,
                        ExplosiveProjectileMovementController, ProjectileTargetMovementController,
                        ProjectileStepCollisionDetector, ProjectileBoxCastCollisionDetector,
                        ProjectileSphereCastAllCollisionDetector>(registry);
}

}  // namespace Implementations::Combat
