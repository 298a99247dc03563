#pragma once

#include <glm/vec3.hpp>
#include <memory>
#include <string_view>

#include "Combat/Basics/IProjectilesFactory.h"
#include "Combat/Specifics/Projectile.h"
#include "Engine/Injection/Injectable.h"
#include "Engine/Scene/ComponentHandle.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Tasks/ScopedCancellation.h"
#include "Engine/Tasks/Task.h"
#include "Events/Basics/EventsManager.h"
#include "Factories/Basics/FactoriesManager.h"
#include "Fundamentals/Specifics/Handlers/AttributeHandler.h"

namespace Implementations::Combat {
class CombatTargetAttribute;
class ICombatTarget;
}  // namespace Implementations::Combat

namespace Implementations::Skills {

/// The base of the skill units' shoot handlers, which place their projectiles on the
/// field. On `ShootEffectAttribute` under the unit's `EffectsTag` it runs one volley
/// (`Shoot`) when the unit has a combat target and removes the marker when the volley
/// ends, also when it fails, so a skill never stays silent; without a target the marker
/// goes at once. Projectiles are spawned with `canShootDown` and the identity rotation.
///
/// Content: "_attributable" (the unit), "_spawnPoint" (the muzzle transform),
/// "_projectileContract" (the projectile's pool).
class SkillShootAttributeHandler : public Fundamentals::AttributeHandler,
                                   public Engine::Injectable<SkillShootAttributeHandler> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Skills.SkillShootAttributeHandler, Game";
  using RegisteredBases = Engine::BasesOf<SkillShootAttributeHandler, Fundamentals::AttributeHandler>;

  /// Takes the first projectiles factory of the factories table and the bus that hears of
  /// each volley (`ShotFiredEvent`).
  void Construct(Factories::FactoriesManager& factories, Events::EventsManager& eventsManager);

  void OnEnable() override;
  /// Ends the running volley and removes the marker.
  void OnDisable() override;

  void SetProjectilesFactory(std::shared_ptr<Combat::IProjectilesFactory> factory) {
    _projectilesFactory = std::move(factory);
  }
  void SetProjectileContract(const Combat::IProjectilesFactory::Contract& contract) { *_projectileContract = contract; }
  void SetSpawnPoint(Engine::Transform* muzzle) { _spawnPoint = Engine::ComponentHandle<Engine::Transform>(muzzle); }

  void Serialize(Engine::JsonArchive& archive) override;

 protected:
  SkillShootAttributeHandler() = default;

  void HandleAttributeAdding(const std::shared_ptr<Fundamentals::ITag>& tag,
                             const std::shared_ptr<Fundamentals::IAttribute>& attribute) override;

  /// One volley; runs with the unit's target present at its start.
  virtual Engine::Task<> Shoot(Engine::CancellationToken token) = 0;

  /// Spawns one projectile from `from` towards `to`; null when none came.
  Engine::Task<Combat::Projectile*> Spawn(glm::vec3 from, glm::vec3 to, Engine::CancellationToken token);
  /// Waits until `currentShotTime` plus the unit's `DelayBetweenAttackAttribute` (scaled seconds).
  Engine::Task<> WaitDelayBetweenShots(double currentShotTime, Engine::CancellationToken token);
  /// Waits until `shootTime` plus the unit's `AttackRateAttribute` (scaled seconds).
  Engine::Task<> WaitAttackRate(double shootTime, Engine::CancellationToken token);

  /// The unit's current target, or null.
  Combat::ICombatTarget* Target() const;
  /// Sets the unit's current target (null for none).
  void SetTarget(Combat::ICombatTarget* target);
  /// The muzzle's world position (the handler's own object without one).
  glm::vec3 MuzzlePosition() const;
  /// The value of the unit's float characteristic T (0 without it).
  template <class T>
  float UnitValue() const;
  /// Sets the projectile's float characteristic T to the unit's value (0 without one),
  /// adding T to the projectile when it has none.
  template <class T>
  void CopyToProjectile(Fundamentals::IAttributable& projectile) const;
  /// The unit's `AmountAttribute` (1 without it).
  int Amount() const;

 private:
  Engine::Task<> RunVolley(Engine::CancellationToken token);
  /// Fires `ShotFiredEvent` for the volley about to start.
  void AnnounceVolley() const;

  std::shared_ptr<Combat::IProjectilesFactory> _projectilesFactory;
  Events::EventsManager* _eventsManager = nullptr;
  std::shared_ptr<Combat::IProjectilesFactory::Contract> _projectileContract =
      std::make_shared<Combat::IProjectilesFactory::Contract>();
  Engine::ComponentHandle<Engine::Transform> _spawnPoint;
  Engine::ScopedCancellation _lifetime;
  bool _shooting = false;
};

}  // namespace Implementations::Skills

#include "Fundamentals/Basics/IAttributable.h"
#include "Vocabulary/Tags/EquipmentsTags.h"

namespace Implementations::Skills {

template <class T>
float SkillShootAttributeHandler::UnitValue() const {
  const Fundamentals::IAttributable* unit = GetAttributable();
  const auto attribute = unit ? unit->GetAttribute<Equipments::CharacteristicsTag, T>() : nullptr;
  return attribute ? attribute->Value() : 0.0f;
}

}  // namespace Implementations::Skills

namespace Implementations::Skills {

template <class T>
void SkillShootAttributeHandler::CopyToProjectile(Fundamentals::IAttributable& projectile) const {
  auto copy = std::make_shared<T>();
  copy->SetValue(UnitValue<T>());
  if (const auto held = projectile.GetAttribute<Equipments::CharacteristicsTag, T>())
    held->SetValue(copy->Value());
  else
    projectile.AddAttribute<Equipments::CharacteristicsTag, T>(nullptr, copy);
}

}  // namespace Implementations::Skills
