/*
 * Fires shots made of several pellets, which are spawned together and awaited as one group. For
 * each shot the loop fills _tasks with spawn coroutines, waits for the whole group, marks the
 * pellets that still exist and then kicks the barrel once. Pellet count, spread and full-spread
 * distance are read once per volley, while the number of shots is read again before each one.
 */
#include "Turrets/Specifics/Shooting/ShotgunShootAttributeHandler.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "Engine/Content/ObjectReferences.h"
#include "Engine/Core/Random.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Engine/Tasks/WhenAll.h"
#include "Items/Specifics/Attributes/AmountAttribute.h"
#include "Turrets/Specifics/Shooting/ShootingEffects.h"
#include "Vocabulary/Attributes/CharacteristicMarkers.h"
#include "Vocabulary/Attributes/CharacteristicNumbers.h"
#include "Vocabulary/Attributes/GameplayNumbers.h"
#include "Vocabulary/Interfaces/ICombatTarget.h"
#include "Vocabulary/Tags/GameplayTags.h"

namespace Implementations::Turrets {

Engine::Task<> ShotgunShootAttributeHandler::Shoot() {
  const double shootTime = Now();
  const Engine::Transform& muzzle = Muzzle();
  const glm::vec3 start = muzzle.Position();
  const glm::quat rotation = muzzle.Rotation();
  const int pellets = Characteristic<Equipments::ProjectilesPerShotAttribute>(1);
  const float spread = Characteristic<Equipments::SpreadAttribute>(0.0f);
  const float fullSpreadDistance = Characteristic<Combat::AttackDistanceAttribute>(0.0f);
  // Never updated in the loop: if the target moves and then vanishes, later pellets still aim at
  // this first position.
  const glm::vec3 lastTargetPosition = CurrentTarget() ? CurrentTarget()->CenterPosition() : start;
  for (int shot = 0; shot < Characteristic<Items::AmountAttribute>(1); ++shot) {
    const double shotTime = Now();
    _tasks.clear();
    for (int pellet = 0; pellet < pellets; ++pellet) {
      const float rx = Engine::Random::Range(-spread, spread);
      const float rz = Engine::Random::Range(-spread, spread);
      const Combat::ICombatTarget* target = CurrentTarget();
      const glm::vec3 aim = target ? target->CenterPosition() : lastTargetPosition;
      // The zero test avoids dividing by zero. With a distance of 5 and an attack distance of 10,
      // k is 0.5, so a spread of 2 shifts x and z by at most 1.
      const float k =
          fullSpreadDistance == 0.0f ? 0.0f : std::clamp(glm::distance(start, aim) / fullSpreadDistance, 0.0f, 1.0f);
      _tasks.push_back(SpawnProjectile(start, aim + glm::vec3(rx * k, 0.0f, rz * k), rotation));
    }
    const std::vector<ProjectileHandle> spawned = co_await Engine::WhenAll(std::move(_tasks));
    // The vector was moved from, so its content is unspecified until it is cleared.
    _tasks.clear();
    for (const ProjectileHandle& handle : spawned)
      if (Combat::Projectile* projectile = handle.Get())
        projectile->AddAttribute<Gameplay::EffectsTag, Equipments::ShotgunEffectAttribute>();
    Shooting::Recoil(_gunTransform, _shotEffectOffset, _shotEffectDuration);
    co_await WaitBetweenShots(shotTime);
  }
  co_await WaitAttackRate(shootTime);
}

void ShotgunShootAttributeHandler::Serialize(Engine::JsonArchive& archive) {
  TurretShootAttributeHandler::Serialize(archive);
  archive.Field("_gunTransform", _gunTransform);
  archive.Field("_shotEffectDuration", _shotEffectDuration);
  archive.Field("_shotEffectOffset", _shotEffectOffset);
}

}  // namespace Implementations::Turrets
