/*
 * Swings the unit's offset attribute every frame and, for each volley, emits a stream of
 * projectiles aimed with that same offset. `Update` writes the value and `Shoot` reads it again
 * for each flame, so successive flames spread along x as the swing moves on. The flame particles
 * and the gun's scale frame the stream: started and changed before it, stopped and restored after
 * it.
 */
#include "Turrets/Specifics/Shooting/FireGunShootAttributeHandler.h"

#include <cmath>
#include <glm/gtc/constants.hpp>

#include "Engine/Content/ObjectReferences.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Engine/Tweens/Tween.h"
#include "Engine/Tweens/Tweens.h"
#include "Turrets/Specifics/Shooting/ShootingEffects.h"
#include "Vocabulary/Attributes/CharacteristicNumbers.h"
#include "Vocabulary/Interfaces/ICombatTarget.h"
#include "Vocabulary/Tags/GameplayTags.h"

namespace Implementations::Turrets {

void FireGunShootAttributeHandler::Awake() {
  TurretShootAttributeHandler::Awake();
  // The scale the gun returns to after each stream, so it is read before a shot can change it.
  if (const Engine::Transform* gun = _gunTransform.Get()) _defaultScale = gun->LocalScale();
  _swingStartTime = Now();
}

void FireGunShootAttributeHandler::Update() {
  Fundamentals::IAttributable* unit = GetAttributable();
  // A period of 0 would be a division by zero in the phase, so the offset is then left as it is.
  if (unit == nullptr || _swingDuration == 0.0f) return;
  const auto offset = unit->GetAttribute<Gameplay::VariablesTag, Equipments::OffsetAttribute>();
  if (!offset) return;
  const double phase = 2.0 * glm::pi<double>() * (Now() - _swingStartTime) / _swingDuration;
  // With an amplitude of 2 and a period of 4 seconds, the offset is 2 after 1 second, 0 after 2
  // and -2 after 3.
  offset->SetValue(_swingAngle * static_cast<float>(std::sin(phase)));
}

Engine::Task<> FireGunShootAttributeHandler::Shoot() {
  if (Engine::ParticleSystem* flame = _flameVFX.Get()) flame->Play();
  if (Engine::Transform* gun = _gunTransform.Get()) Engine::Tweens::Scale(*gun, _shootScale, _shotEffectDuration);
  // With a duration of 0 the loop is skipped and no flame is spawned, though the effects still
  // start and stop.
  const double end = Now() + Characteristic<Equipments::AttackDurationAttribute>(0.0);
  while (Now() < end) {
    const Engine::Transform& muzzle = Muzzle();
    // Looked up for every flame, as the target can change or vanish during the waits.
    if (const Combat::ICombatTarget* target = CurrentTarget()) _oldTargetPosition = target->CenterPosition();
    const auto offset = GetAttributable()->GetAttribute<Gameplay::VariablesTag, Equipments::OffsetAttribute>();
    const glm::vec3 aim = _oldTargetPosition + glm::vec3(offset ? offset->Value() : 0.0f, 0.0f, 0.0f);
    const ProjectileHandle projectile = co_await SpawnProjectile(muzzle.Position(), aim, muzzle.Rotation());
    if (Combat::Projectile* flame = projectile.Get()) Shooting::AimProjectile(*flame, CurrentTargetHandle());
    co_await WaitSeconds(kFlameInterval);
  }
  // Read from the handle again, because the particle system may have been destroyed while the
  // stream ran.
  if (Engine::ParticleSystem* flame = _flameVFX.Get()) flame->StopEmitting();
  if (Engine::Transform* gun = _gunTransform.Get()) Engine::Tweens::Scale(*gun, _defaultScale, _shotEffectDuration);
  co_await WaitAttackRate(end);
}

void FireGunShootAttributeHandler::Serialize(Engine::JsonArchive& archive) {
  TurretShootAttributeHandler::Serialize(archive);
  archive.Field("_flameVFX", _flameVFX);
  archive.Field("_gunTransform", _gunTransform);
  archive.Field("_shotEffectDuration", _shotEffectDuration);
  archive.Field("_shootScale", _shootScale);
  archive.Field("_swingAngle", _swingAngle);
  archive.Field("_swingDuration", _swingDuration);
}

}  // namespace Implementations::Turrets
