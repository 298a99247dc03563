/*
 * Fires a volley of rockets one after another, as a coroutine that the base class starts and
 * awaits. Each pass spawns a rocket through the base's SpawnProjectile, hands it the unit's target
 * and explosion radius, kicks the barrel and waits. The muzzle pose is copied before the loop, so
 * a turret that turns during the volley keeps firing from the old pose.
 */
#include "Turrets/Specifics/Shooting/RocketShootAttributeHandler.h"

#include "Engine/Content/ObjectReferences.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Items/Specifics/Attributes/AmountAttribute.h"
#include "Turrets/Specifics/Shooting/ShootingEffects.h"
#include "Vocabulary/Attributes/CharacteristicNumbers.h"
#include "Vocabulary/Interfaces/ICombatTarget.h"

namespace Implementations::Turrets {

Engine::Task<> RocketShootAttributeHandler::Shoot() {
  const double shootTime = Now();
  const Engine::Transform& muzzle = Muzzle();
  const glm::vec3 start = muzzle.Position();
  const glm::quat rotation = muzzle.Rotation();
  glm::vec3 targetPoint = CurrentTarget() ? CurrentTarget()->CenterPosition() : start;
  // The amount is read again before each shot, so a change during the volley lengthens or shortens
  // it.
  for (int shot = 0; shot < Characteristic<Items::AmountAttribute>(1); ++shot) {
    const double shotTime = Now();
    if (const Combat::ICombatTarget* target = CurrentTarget()) targetPoint = target->CenterPosition();
    const ProjectileHandle projectile = co_await SpawnProjectile(start, targetPoint, rotation);
    if (Combat::Projectile* rocket = projectile.Get()) {
      // The handle is read after the spawn was awaited, so it may name a newer target than the one
      // targetPoint came from.
      Shooting::AimProjectile(*rocket, CurrentTargetHandle());
      if (const auto radius =
              GetAttributable()->GetAttribute<Equipments::CharacteristicsTag, Equipments::ExplosionRadiusAttribute>()) {
        auto own = rocket->GetAttribute<Equipments::CharacteristicsTag, Equipments::ExplosionRadiusAttribute>();
        if (!own) {
          own = std::make_shared<Equipments::ExplosionRadiusAttribute>();
          rocket->AddAttribute<Equipments::CharacteristicsTag, Equipments::ExplosionRadiusAttribute>(nullptr, own);
        }
        own->SetValue(radius->Value());
      }
    }
    Shooting::Recoil(_gunTransform, _shotEffectOffset, _shotEffectDuration);
    co_await WaitBetweenShots(shotTime);
    // The search also follows the last rocket, before the attack-rate wait.
    if (Combat::CombatTargetController* controller = _combatTargetController.Get()) controller->FindTarget();
  }
  co_await WaitAttackRate(shootTime);
}

void RocketShootAttributeHandler::Serialize(Engine::JsonArchive& archive) {
  TurretShootAttributeHandler::Serialize(archive);
  archive.Field("_combatTargetController", _combatTargetController);
  archive.Field("_gunTransform", _gunTransform);
  archive.Field("_shotEffectDuration", _shotEffectDuration);
  archive.Field("_shotEffectOffset", _shotEffectOffset);
}

}  // namespace Implementations::Turrets
