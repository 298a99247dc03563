/*
 * Lobs a single projectile at the ground under the current target and hands it the unit's decoy
 * and blast values. A current target must be present when the volley starts.
 */
#include "Skills/Specifics/Shots/BurgerShootAttributeHandler.h"

#include "Combat/Specifics/Projectile.h"
#include "Engine/Scene/Transform.h"
#include "Vocabulary/Attributes/CharacteristicNumbers.h"
#include "Vocabulary/Attributes/CombatNumbers.h"
#include "Vocabulary/Interfaces/ICombatTarget.h"

namespace Implementations::Skills {

namespace {
constexpr float kLandingHeight = 0.05f;  // metres above the ground
}

Engine::Task<> BurgerShootAttributeHandler::Shoot() {
  const double shootTime = Now();
  const Combat::ICombatTarget* target = CurrentTarget();
  // Only x and z of this point are used, so falling back to the centre still gives a spot on the
  // ground.
  const glm::vec3 foot = target->Transform() ? target->Transform()->Position() : target->CenterPosition();
  Combat::Projectile* burger = (co_await SpawnOnField(Muzzle().Position(), {foot.x, kLandingHeight, foot.z})).Get();
  // With no projectile there is nothing to copy to, but the attack rate is still waited for.
  if (burger != nullptr) {
    CopyCharacteristic<Combat::AggroRadiusAttribute>(*burger);
    CopyCharacteristic<Combat::AggroDurationAttribute>(*burger);
    CopyCharacteristic<Equipments::ExplosionRadiusAttribute>(*burger);
  }
  co_await WaitAttackRate(shootTime);
}

}  // namespace Implementations::Skills
