/*
 * Adds the classes for health, death, ragdolls and hit impact to the registry the caller passes
 * in, with no state and no other installer called on the way.
 */
#include "Combat/Installers/HealthTypes.h"

#include "Combat/Specifics/Health/BossHealthHandler.h"
#include "Combat/Specifics/Health/DeathAttributeHandler.h"
#include "Combat/Specifics/Health/DeathDropWeapon.h"
#include "Combat/Specifics/Health/HealthAttributeHandler.h"
#include "Combat/Specifics/Health/PlayerDeathAttributeHandler.h"
#include "Combat/Specifics/Health/TargetReachedKillHandler.h"
#include "Combat/Specifics/HitImpact/EnemyHitImpactController.h"
#include "Combat/Specifics/HitImpact/RotationConstraint.h"
#include "Combat/Specifics/Ragdolls/RagdollController.h"
#include "Combat/Specifics/Ragdolls/RagdollRaycastTester.h"
#include "Engine/Scene/ComponentRegistry.h"

namespace Implementations::Combat {

void RegisterHealthTypes(Engine::TypeRegistry& registry) {
  // A new handler of this kind must be added to the list, since its include alone leaves it
  // unknown to the registry.
  Engine::RegisterTypes<HealthAttributeHandler, BossHealthHandler, DeathAttributeHandler, PlayerDeathAttributeHandler,
                        TargetReachedKillHandler, DeathDropWeapon, RagdollController, RotationConstraint,
                        EnemyHitImpactController>(registry);
  // Registered in the same function as `RagdollController`, so a registry filled here knows both.
  Engine::RegisterTypes<RagdollRaycastTester>(registry);
}

}  // namespace Implementations::Combat
