/*
 * Fires a weapon's shots as a timed burst and periodically strengthens one projectile. The burst
 * coroutine fixes the line of fire once, then starts a shot, waits and repeats. Each shot that
 * spawns advances a counter, which at its limit arms a flag; the projectile step uses up that flag
 * on the next projectile it modifies.
 */
#include "Combat/Specifics/Weapons/UziDeviceShootAttributeHandler.h"

#include <stdexcept>

#include "Combat/Specifics/Attributes/ProjectileContractAttribute.h"
#include "Combat/Specifics/Devices/Device.h"
#include "Combat/Specifics/Projectile.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Tasks/Waits.h"
#include "Engine/Time/Time.h"
#include "Fundamentals/Specifics/Tags/AttributeModelTags.h"
#include "Vocabulary/Attributes/CharacteristicNumbers.h"
#include "Vocabulary/Attributes/GameplayMarkers.h"
#include "Vocabulary/Attributes/GameplayNumbers.h"
#include "Vocabulary/Interfaces/ICombatTarget.h"
#include "Vocabulary/Tags/EquipmentsTags.h"
#include "Vocabulary/Tags/GameplayTags.h"

namespace Implementations::Combat {

using Equipments::CharacteristicsTag;

void UziDeviceShootAttributeHandler::OnEnable() {
  // Reset before the base call, so whatever that call sets going already counts from zero.
  _shotsCounter = 0;
  PlayerDeviceShootAttributeHandler::OnEnable();
}

Engine::Task<> UziDeviceShootAttributeHandler::ConstructTasks(std::shared_ptr<Volley> volley) {
  // Stamped before the early exits, so a volley that fires nothing still has its start time.
  volley->shootTime = Engine::Time::TimeSinceStart();
  Device* weapon = Weapon();
  if (weapon == nullptr) co_return;
  const TargetHandle target = CurrentTarget(weapon->Owner());
  const auto* aimed = dynamic_cast<const ICombatTarget*>(target.Get());
  if (aimed == nullptr) co_return;
  Engine::Transform* spawnPoint = SpawnPoint(*weapon);
  if (spawnPoint == nullptr)
    throw std::runtime_error("the weapon has no spawn point (ParametersTag SpawnPointAttribute)");
  // Start, target point and rotation are computed once, so a target that moves during the burst
  // does not bend the line; just the target handle is fetched anew for each shot.
  const glm::vec3 start = spawnPoint->Position();
  glm::vec3 targetPoint = aimed->CenterPosition();
  const glm::quat rotation = Aim(start, targetPoint);
  const auto contract = ProjectileContract(*weapon);
  const auto shots = weapon->GetAttribute<CharacteristicsTag, Equipments::ProjectilesPerShotAttribute>();
  const auto delay = weapon->GetAttribute<CharacteristicsTag, Equipments::DelayBetweenAttackAttribute>();
  // Missing configuration throws, whereas a missing weapon or target above simply ends the burst.
  if (!shots || !delay)
    throw std::runtime_error("a burst needs ProjectilesPerShotAttribute and DelayBetweenAttackAttribute");
  const Engine::CancellationToken token = Lifetime();
  for (int i = 0; i < shots->Value(); ++i) {
    // The shot's task is stored in the volley and not awaited here, so the delay between shots
    // does not include the time a spawn takes.
    volley->tasks.push_back(TryShootProjectile(contract, start, targetPoint, rotation, CurrentTarget(weapon->Owner())));
    co_await Engine::Delay(delay->Value(), token);
    // The weapon pointer is fetched again because the weapon may have gone during the wait.
    weapon = Weapon();
    if (weapon == nullptr) co_return;
  }
}

Engine::Task<bool> UziDeviceShootAttributeHandler::TryShootProjectile(
    std::shared_ptr<IProjectilesFactory::Contract> contract, glm::vec3 position, glm::vec3 targetPoint,
    glm::quat rotation, TargetHandle target) {
  const Engine::CancellationToken token = Lifetime();
  const bool spawned = co_await PlayerDeviceShootAttributeHandler::TryShootProjectile(std::move(contract), position,
                                                                                      targetPoint, rotation, target);
  // A failed spawn is not counted, nor is one whose token was cancelled meanwhile. Taking the
  // token before the wait lets this test run without touching the handler's members.
  if (!spawned || token.IsCancellationRequested()) co_return spawned;
  ++_shotsCounter;
  const Device* weapon = Weapon();
  const auto rate = weapon ? weapon->GetAttribute<CharacteristicsTag, ExtraDamageProjectileRateAttribute>() : nullptr;
  const int everyShots = rate ? rate->Value() : 0;
  // With a rate of 3 the limit is 2: the counter goes 1, 2, then arms the flag and returns to 0. A
  // missing, zero or negative rate never arms it.
  if (everyShots > 0 && _shotsCounter >= everyShots - 1) {
    _extraDamageShot = true;
    _shotsCounter = 0;
  }
  co_return true;
}

void UziDeviceShootAttributeHandler::ModifyProjectile(Projectile& projectile, TargetHandle target) {
  PlayerDeviceShootAttributeHandler::ModifyProjectile(projectile, target);
  if (!_extraDamageShot) return;
  projectile.AddAttribute<Gameplay::EffectsTag, ExtraDamageAttribute>();
  // Doubling comes after the base step, so it applies to the damage that step left, for example 10
  // becomes 20. Without a damage attribute the marker is still added.
  if (const auto damage = projectile.GetAttribute<CharacteristicsTag, Equipments::DamageAttribute>())
    damage->SetValue(damage->Value() * 2.0f);
  // Cleared so that a single projectile uses up the armed shot.
  _extraDamageShot = false;
}

}  // namespace Implementations::Combat
