#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <string_view>

#include "Combat/Basics/IProjectilesFactory.h"
#include "Combat/Specifics/Projectile.h"
#include "Engine/Core/Registered.h"
#include "Engine/Injection/Injectable.h"
#include "Engine/Scene/ComponentHandle.h"
#include "Engine/Tasks/Task.h"
#include "Events/Basics/EventsManager.h"
#include "Factories/Basics/FactoriesManager.h"
#include "Fundamentals/Specifics/Handlers/AttributeHandler.h"
#include "Units/Basics/UnitsManager.h"
#include "Vocabulary/Tags/EquipmentsTags.h"

namespace Engine {
class Transform;
}
namespace Implementations::Combat {
class ICombatTarget;
}

namespace Implementations::Turrets {

/// The shoot handler of turret and skill units (a skill unit is a turret whose kind
/// places its projectiles on the field). It answers the unit's `EffectsTag`
/// `ShootEffectAttribute` with one volley of its kind (`Shoot`) and takes the marker
/// away when the volley and its attack-rate wait are over; with no target the marker
/// goes at once. The marker is taken away also when a volley fails (the error is
/// logged), so a turret is never left silent. Disabling takes the marker at once; a
/// volley still running then finishes but no longer touches the marker, which may by
/// then belong to a newer volley.
///
/// Volley timing shared by the kinds (scaled game seconds): `shootTime` at the start,
/// `currentShotTime` at each shot, the wait for `DelayBetweenAttackAttribute` after a
/// shot and for `AttackRateAttribute` from `shootTime` at the end; the values are read
/// when needed, so changes take effect at the next read.
///
/// The projectile contract is the `StaticsTag` `ProjectileContractAttribute` of the
/// unit's definition (its `ParametersTag` `UnitAttribute` names it in `UnitsManager`),
/// else one the unit carries itself, else the handler's "_projectileContract". Projectiles start at the unit's
/// `ParametersTag` `SpawnPointAttribute` (else the handler's "_spawnPoint"), dressed from the unit.
class TurretShootAttributeHandler
    : public Engine::Registered<TurretShootAttributeHandler, Fundamentals::AttributeHandler>,
      public Engine::Injectable<TurretShootAttributeHandler> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Turrets.TurretShootAttributeHandler, Game";
  using ProjectileHandle = Combat::IProjectilesFactory::ProjectileHandle;

  TurretShootAttributeHandler();
  ~TurretShootAttributeHandler() override;

  /// Takes the first projectiles factory of the run's table, the unit definitions and the
  /// bus that hears of each volley (`ShotFiredEvent`).
  void Construct(Factories::FactoriesManager& factories, Units::UnitsManager& unitsManager,
                 Events::EventsManager& eventsManager);
  void SetProjectilesFactory(std::shared_ptr<Combat::IProjectilesFactory> factory) {
    _projectilesFactory = std::move(factory);
  }

  /// The muzzle used while the unit carries no `SpawnPointAttribute`.
  void SetSpawnPoint(Engine::Transform* muzzle) { _spawnPoint = Engine::ComponentHandle<Engine::Transform>(muzzle); }

  void OnDisable() override;
  /// The contract fired when neither the definition nor the unit names one.
  void SetProjectileContract(const Combat::IProjectilesFactory::Contract& contract) { *_ownContract = contract; }
  /// Reads or writes "_isActive", "_attributable", "_spawnPoint" and "_projectileContract".
  void Serialize(Engine::JsonArchive& archive) override;

 protected:
  void HandleAttributeAdding(const std::shared_ptr<Fundamentals::ITag>& tag,
                             const std::shared_ptr<Fundamentals::IAttribute>& attribute) override;

  /// One volley, its attack-rate wait included.
  virtual Engine::Task<> Shoot() = 0;

  /// Scaled game seconds.
  static double Now();
  /// Waits, tested once a frame, until the game time reaches `time`; at once when it has.
  Engine::Task<> WaitUntilTime(double time);
  /// The wait after a shot started at `shotTime`, for `DelayBetweenAttackAttribute`.
  Engine::Task<> WaitBetweenShots(double shotTime);
  /// The end wait of a volley started at `shootTime`, for `AttackRateAttribute`.
  Engine::Task<> WaitAttackRate(double shootTime);
  /// Waits `seconds` of scaled game time.
  Engine::Task<> WaitSeconds(double seconds);
  /// Spawns one projectile from the unit; with `canShootDown` false (the turret kinds) it
  /// is never aimed below its start, the skill kinds pass true. Throws when there is no
  /// factory or contract, or when the handler is gone by the answer.
  Engine::Task<ProjectileHandle> SpawnProjectile(glm::vec3 start, glm::vec3 target, glm::quat rotation,
                                                 bool canShootDown = false);
  /// What the skill kinds spawn: a projectile placed on the field at `target`, which may
  /// lie below `start`, with the identity rotation.
  Engine::Task<ProjectileHandle> SpawnOnField(glm::vec3 start, glm::vec3 target);

  /// The unit's current target, or null.
  Combat::ICombatTarget* CurrentTarget() const;
  /// The unit's current target as a component handle (empty for none).
  Engine::ComponentHandle<Engine::Component> CurrentTargetHandle() const;
  /// Sets the unit's current target (null for none); the skill kinds pick a new ground
  /// target between shots.
  void SetCurrentTarget(Combat::ICombatTarget* target);
  /// The muzzle; throws when the unit has none.
  Engine::Transform& Muzzle() const;
  /// The value of the unit's `CharacteristicsTag` attribute T, or `fallback` without one.
  template <class T, class V>
  V Characteristic(V fallback) const;
  /// Sets the projectile's float `CharacteristicsTag` T to the unit's value (0 without one),
  /// adding T to the projectile when it has none: what a landing projectile reads.
  template <class T>
  void CopyCharacteristic(Fundamentals::IAttributable& projectile) const;

 private:
  Engine::Task<> RunVolley(unsigned generation);
  /// Fires `ShotFiredEvent` for the volley about to start.
  void AnnounceVolley() const;
  std::shared_ptr<Combat::IProjectilesFactory::Contract> Contract();

  std::shared_ptr<Combat::IProjectilesFactory> _projectilesFactory;
  std::shared_ptr<Combat::IProjectilesFactory::Contract> _contract;
  Units::UnitsManager* _unitsManager = nullptr;
  Events::EventsManager* _eventsManager = nullptr;
  Engine::ComponentHandle<Engine::Transform> _spawnPoint;
  std::shared_ptr<Combat::IProjectilesFactory::Contract> _ownContract =
      std::make_shared<Combat::IProjectilesFactory::Contract>();
  unsigned _generation = 0;  // bumped by every disable: older volleys leave the marker alone
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

template <class T, class V>
V TurretShootAttributeHandler::Characteristic(V fallback) const {
  const Fundamentals::IAttributable* unit = GetAttributable();
  if (unit == nullptr) return fallback;
  const auto attribute = unit->template GetAttribute<Equipments::CharacteristicsTag, T>();
  return attribute ? static_cast<V>(attribute->Value()) : fallback;
}

template <class T>
void TurretShootAttributeHandler::CopyCharacteristic(Fundamentals::IAttributable& projectile) const {
  const float value = Characteristic<T>(0.0f);
  if (const auto held = projectile.template GetAttribute<Equipments::CharacteristicsTag, T>()) {
    held->SetValue(value);
    return;
  }
  auto copy = std::make_shared<T>();
  copy->SetValue(value);
  projectile.template AddAttribute<Equipments::CharacteristicsTag, T>(nullptr, copy);
}

}  // namespace Implementations::Turrets
