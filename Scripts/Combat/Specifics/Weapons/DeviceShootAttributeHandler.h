#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Combat/Basics/IProjectilesFactory.h"
#include "Combat/Specifics/Projectile.h"
#include "Engine/Core/Registered.h"
#include "Engine/Injection/Injectable.h"
#include "Engine/Scene/ComponentHandle.h"
#include "Engine/Tasks/ScopedCancellation.h"
#include "Engine/Tasks/Task.h"
#include "Events/Basics/EventsManager.h"
#include "Fundamentals/Specifics/Handlers/AttributeHandler.h"
#include "Vocabulary/Interfaces/IFactoriesTable.h"

namespace Implementations::Combat {

class Device;
class ICombatTarget;

/// Fires a weapon's volley when `ShootEffectAttribute` arrives on it and takes the marker
/// away once every projectile of the volley has come back from the projectiles factory
/// and the weapon's `AttackRateAttribute` seconds (scaled game time, counted from the
/// volley's start) have passed; until then the weapon refuses further use.
///
/// A volley of `AmountAttribute` shots (1 without one) starts from the spawn point,
/// spread by 0.35 world units between neighbours along the spawn point's right axis,
/// with `DelayBetweenAttackAttribute` seconds between shots when above 0. Shots aim at
/// the owner's combat target, else at its non-zero target position; with neither the
/// marker goes at once. The projectile contract is the weapon's `StaticsTag`
/// `ProjectileContractAttribute`, else the handler's own "_projectileContract".
///
/// Each volley keeps its own shots, so a volley never waits for or clears another's. A
/// volley that cannot fire (no factory, no contract, a failed spawn) logs an error
/// naming the weapon and still takes the marker away. Disabling the handler takes the
/// marker away and ends its volleys.
///
/// Content binds the muzzle with "_spawnPoint": when enabled on a weapon without a
/// `ParametersTag` `SpawnPointAttribute`, the handler gives it one holding that transform.
class DeviceShootAttributeHandler
    : public Engine::Registered<DeviceShootAttributeHandler, Fundamentals::AttributeHandler>,
      public Engine::Injectable<DeviceShootAttributeHandler> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Combat.DeviceShootAttributeHandler, Game";

  /// Lateral gap in world units between neighbouring shots of one volley.
  static constexpr float kVolleySpacing = 0.35f;

  /// Takes the first factory of the run's table that spawns projectiles (with none, shots log
  /// an error) and the bus that hears of each shot (`ShotFiredEvent`).
  void Construct(Factories::IFactoriesTable& factories, Events::EventsManager& eventsManager);
  /// The factory that spawns the projectiles.
  void SetProjectilesFactory(std::shared_ptr<IProjectilesFactory> factory) { _projectilesFactory = std::move(factory); }

  /// False: a target below the muzzle is aimed at level with the muzzle.
  void SetCanShotDown(bool canShotDown) { _canShotDown = canShotDown; }
  /// The contract fired when the weapon carries none of its own.
  void SetProjectileContract(const IProjectilesFactory::Contract& contract) { *_projectileContract = contract; }
  /// The asset key of the handler's own contract ("" for none).
  const std::string& ProjectileContractKey() const { return _projectileContract->AssetReference().Key(); }
  /// The muzzle a weapon without a spawn point attribute is given when the handler is enabled.
  void SetSpawnPoint(Engine::Transform* muzzle) { _spawnPoint = Engine::ComponentHandle<Engine::Transform>(muzzle); }
  /// True: the owner's spawn point is used instead of the weapon's.
  void SetTakeShootPointFromOwner(bool fromOwner) { _takeShootPointFromOwner = fromOwner; }

  void OnEnable() override;
  void OnDisable() override;
  /// Reads or writes "_isActive", "_attributable", "_canShotDown", "_takeShootPointFromOwner", "_spawnPoint"
  /// and "_projectileContract".
  void Serialize(Engine::JsonArchive& archive) override;

  /// Copies the presence of the marker `T` under `TTag`: added to `to` when `from` has it, removed otherwise.
  template <class TTag, class T>
  static void HandleAttribute(const Fundamentals::IAttributable& from, Fundamentals::IAttributable& to);
  /// Copies the value of the float attribute `T` under `TTag` (added to `to` when missing); removes it from
  /// `to` when `from` has none. Minimum and maximum are not copied.
  template <class TTag, class T>
  static void HandleFloatAttribute(const Fundamentals::IAttributable& from, Fundamentals::IAttributable& to);
  /// As `HandleFloatAttribute`, for integer attributes.
  template <class TTag, class T>
  static void HandleIntAttribute(const Fundamentals::IAttributable& from, Fundamentals::IAttributable& to);

 protected:
  using ProjectileHandle = IProjectilesFactory::ProjectileHandle;
  using TargetHandle = Engine::ComponentHandle<Engine::Component>;

  /// What one volley fires and the spawns it waits for.
  struct Volley {
    std::vector<Engine::Task<bool>> tasks;  // one per shot started
    double shootTime = 0.0;                 // scaled game seconds at the volley's start
    Engine::Task<> loop;                    // the volley loop, which starts the shots
  };

  void HandleAttributeAdding(const std::shared_ptr<Fundamentals::ITag>& tag,
                             const std::shared_ptr<Fundamentals::IAttribute>& attribute) override;

  /// The volley loop: starts each shot; runs synchronously up to its first pause.
  virtual Engine::Task<> ConstructTasks(std::shared_ptr<Volley> volley);
  /// Waits for the volley's shots and then for the attack rate from the volley's start.
  virtual Engine::Task<> ProcessDelay(std::shared_ptr<Volley> volley);
  /// Fires `ShotFiredEvent` for a shot of `weapon` about to leave.
  void AnnounceShot(const Device& weapon) const;
  /// Spawns one projectile and gives it the shot's target; true when one came back.
  virtual Engine::Task<bool> TryShootProjectile(std::shared_ptr<IProjectilesFactory::Contract> contract,
                                                glm::vec3 position, glm::vec3 targetPoint, glm::quat rotation,
                                                TargetHandle target);
  /// Points the projectile at `target` (a live combat target) and its centre, and copies the
  /// weapon's explosion numbers onto it.
  virtual void ModifyProjectile(Projectile& projectile, TargetHandle target);

  /// The weapon this handler fires, or null when its container is not a device.
  Device* Weapon() const;
  /// The token that ends this handler's volleys when it is disabled.
  Engine::CancellationToken Lifetime() const { return _lifetime.Token(); }
  /// The owner's combat target, or none.
  static TargetHandle CurrentTarget(const Fundamentals::IAttributable* owner);
  /// The spawn point transform of the shot (the weapon's or the owner's), or null.
  Engine::Transform* SpawnPoint(Device& weapon) const;
  /// The aim of a shot from `from`: the target's centre, else the owner's non-zero target position.
  static bool AimPoint(const Fundamentals::IAttributable& owner, glm::vec3& point);
  /// The projectile contract of `weapon`'s shots; throws when there is none.
  std::shared_ptr<IProjectilesFactory::Contract> ProjectileContract(const Device& weapon) const;
  /// The level-adjusted aim point and the look rotation from `start` towards it.
  glm::quat Aim(glm::vec3 start, glm::vec3& targetPoint) const;

 private:
  Engine::Task<> Shoot();

  std::shared_ptr<IProjectilesFactory> _projectilesFactory;
  Events::EventsManager* _eventsManager = nullptr;
  Engine::ScopedCancellation _lifetime;
  Engine::ComponentHandle<Engine::Transform> _spawnPoint;
  std::shared_ptr<IProjectilesFactory::Contract> _projectileContract =
      std::make_shared<IProjectilesFactory::Contract>();
  bool _canShotDown = true;
  bool _takeShootPointFromOwner = false;
};

template <class TTag, class T>
void DeviceShootAttributeHandler::HandleAttribute(const Fundamentals::IAttributable& from,
                                                  Fundamentals::IAttributable& to) {
  if (from.ContainAttribute<TTag, T>())
    to.AddAttribute<TTag, T>();
  else
    to.RemoveAttribute<TTag, T>();
}

namespace Detail {
/// Gives `to` the value of the first T under TTag of `from` through `set`, adding a new
/// T when `to` has none; removes `to`'s T when `from` has none.
template <class TTag, class T, class Set>
void CopyAttributeValue(const Fundamentals::IAttributable& from, Fundamentals::IAttributable& to, Set set) {
  const auto source = from.GetAttribute<TTag, T>();
  if (!source) {
    to.RemoveAttribute<TTag, T>();
    return;
  }
  auto target = to.GetAttribute<TTag, T>();
  if (!target) {
    target = std::make_shared<T>();
    to.AddAttribute<TTag, T>(nullptr, target);
  }
  set(*target, source->Value());
}
}  // namespace Detail

template <class TTag, class T>
void DeviceShootAttributeHandler::HandleFloatAttribute(const Fundamentals::IAttributable& from,
                                                       Fundamentals::IAttributable& to) {
  Detail::CopyAttributeValue<TTag, T>(from, to, [](T& target, auto value) { target.SetValue(value); });
}

template <class TTag, class T>
void DeviceShootAttributeHandler::HandleIntAttribute(const Fundamentals::IAttributable& from,
                                                     Fundamentals::IAttributable& to) {
  // The value alone: the bounds stay the projectile's.
  Detail::CopyAttributeValue<TTag, T>(from, to, [](T& target, auto value) { target.SetValue(value, true); });
}

}  // namespace Implementations::Combat
