#include "Skills/Specifics/Shots/BurgerShootAttributeHandler.h"

#include "Combat/Specifics/Projectile.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Time/Time.h"
#include "Vocabulary/Attributes/CharacteristicNumbers.h"
#include "Vocabulary/Attributes/CombatNumbers.h"
#include "Vocabulary/Interfaces/ICombatTarget.h"

namespace Implementations::Skills {

namespace {
constexpr float kLandingHeight = 0.05f;  // metres above the ground
}

Engine::Task<> BurgerShootAttributeHandler::Shoot(Engine::CancellationToken token) {
  const double shootTime = Engine::Time::TimeSinceStart();
  const glm::vec3 foot = Target()->Transform() ? Target()->Transform()->Position() : Target()->CenterPosition();
  Combat::Projectile* burger = co_await Spawn(MuzzlePosition(), {foot.x, kLandingHeight, foot.z}, token);
  if (burger != nullptr) {
    CopyToProjectile<Combat::AggroRadiusAttribute>(*burger);
    CopyToProjectile<Combat::AggroDurationAttribute>(*burger);
    CopyToProjectile<Equipments::ExplosionRadiusAttribute>(*burger);
  }
  co_await WaitAttackRate(shootTime, token);
}

void BurgerShootAttributeHandler::Serialize(Engine::JsonArchive& archive) {
  SkillShootAttributeHandler::Serialize(archive);
}

}  // namespace Implementations::Skills
