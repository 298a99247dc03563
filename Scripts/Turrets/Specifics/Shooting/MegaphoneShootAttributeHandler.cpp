/*
 * Fires one scaled projectile per volley, shows a shot effect and only then hands the projectile
 * its target. `Shoot` suspends at the spawn, at the effect and at the attack-rate wait, so the
 * projectile is read from its handle again after the effect. The start and target points are fixed
 * at the beginning of the volley and shared by spawn and effect, while the final aim takes the
 * target current at that moment.
 */
#include "Turrets/Specifics/Shooting/MegaphoneShootAttributeHandler.h"

#include <stdexcept>

#include "Engine/Content/ObjectReferences.h"
#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Factories/Basics/FactoriesManager.h"
#include "Factories/Specifics/ParticlesFactory.h"
#include "Turrets/Basics/TurretMath.h"
#include "Turrets/Specifics/Shooting/ShootingEffects.h"
#include "VFX/Specifics/ParticleInstance.h"
#include "Vocabulary/Attributes/CharacteristicNumbers.h"
#include "Vocabulary/Attributes/CharacteristicVectors.h"
#include "Vocabulary/Interfaces/ICombatTarget.h"

namespace Implementations::Turrets {

void MegaphoneShootAttributeHandler::Construct(Factories::FactoriesManager& factories) {
  // A lookup that throws `std::logic_error` leaves the pointer empty, which `ShowEffect` checks
  // for; other exceptions pass through.
  try {
    _particlesFactory = factories.GetFactory<Factories::ParticlesFactory>();
  } catch (const std::logic_error&) {
    _particlesFactory.reset();  // no effects without a particles factory
  }
}

glm::quat MegaphoneShootAttributeHandler::EffectRotation(glm::vec3 start, glm::vec3 target) {
  // With the muzzle at y 2, a target at y 0.5 is raised to 2 and the effect looks level, while a
  // target at y 3 keeps its height.
  if (target.y < start.y) target.y = start.y;
  return LookRotation(target - start);
}

Engine::Task<> MegaphoneShootAttributeHandler::Shoot() {
  const double shootTime = Now();
  const Engine::Transform& muzzle = Muzzle();
  const glm::vec3 start = muzzle.Position();
  // Without a target the aim point is the muzzle itself, so the volley still goes ahead.
  const glm::vec3 target = CurrentTarget() ? CurrentTarget()->CenterPosition() : start;
  const ProjectileHandle projectile = co_await SpawnProjectile(start, target, muzzle.Rotation());
  const float multiplier = Characteristic<Equipments::ScaleMultiplierAttribute>(1.0f);
  if (Combat::Projectile* shot = projectile.Get()) {
    const auto original =
        GetAttributable()->GetAttribute<Equipments::CharacteristicsTag, Equipments::OriginalScaleAttribute>();
    // An original scale of (1, 2, 1) with a multiplier of 1.5 gives (1.5, 3, 1.5); a missing
    // original counts as 1 on each axis.
    shot->GetTransform().SetLocalScale((original ? original->Value() : glm::vec3(1.0f)) * multiplier);
  }
  co_await ShowEffect(start, target);
  if (Combat::Projectile* shot = projectile.Get()) Shooting::AimProjectile(*shot, CurrentTargetHandle());
  Shooting::Pulse(_gunTransform, _shootScale, _shotEffectDuration, Engine::Ease::OutCubic);
  // Counts from before the spawn, so the time spent on the projectile and the effect is part of
  // the interval.
  co_await WaitAttackRate(shootTime);
}

Engine::Task<> MegaphoneShootAttributeHandler::ShowEffect(glm::vec3 start, glm::vec3 target) {
  if (!_particlesFactory || _particleId.empty()) co_return;
  const glm::quat rotation = EffectRotation(start, target);
  const float m = Characteristic<Equipments::ScaleMultiplierAttribute>(1.0f);
  auto effect = co_await _particlesFactory->SpawnParticle(_particleId, Muzzle());
  VFX::ParticleInstance* instance = effect.Get();
  if (instance == nullptr) co_return;
  Engine::Transform& transform = instance->GetTransform();
  // Detached from the muzzle so that later turning of the gun does not carry the effect along. The
  // scale is set afterwards, when no parent's scale can distort it.
  transform.SetParent(nullptr, true);
  transform.SetLocalScale({_VFXscale.x * m, _VFXscale.y * m, _VFXscale.z});
  if (Engine::ParticleSystem* particles = instance->Particles()) particles->Play();
  _particlesFactory->ApplyAutoRelease(effect);
  transform.SetRotation(rotation);
}

void MegaphoneShootAttributeHandler::Serialize(Engine::JsonArchive& archive) {
  TurretShootAttributeHandler::Serialize(archive);
  archive.Field("_gunTransform", _gunTransform);
  archive.Field("_shotEffectDuration", _shotEffectDuration);
  archive.Field("_shootScale", _shootScale);
  archive.Field("_particleId", _particleId);
  archive.Field("_VFXscale", _VFXscale);
}

}  // namespace Implementations::Turrets
