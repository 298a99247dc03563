/*
 * Turns a shoot marker added to the unit into one volley and takes the marker off afterwards.
 * HandleAttributeAdding starts RunVolley, which announces the volley, awaits the kind's Shoot and
 * then removes the marker; Shoot relies on the spawn, target, muzzle and wait helpers here. Two
 * guards protect code that resumes after an await: _alive tells it that the handler was destroyed,
 * _generation that it was disabled meanwhile. A projectiles factory must be set, by Construct or
 * the setter, before anything can be spawned.
 */
#include "Turrets/Specifics/Shooting/TurretShootAttributeHandler.h"

#include <stdexcept>

#include "Combat/Specifics/Attributes/ProjectileContractAttribute.h"
#include "Engine/Content/ObjectReferences.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Engine/Tasks/OperationCanceled.h"
#include "Engine/Tasks/Waits.h"
#include "Engine/Time/Time.h"
#include "Factories/Basics/FactoriesConfig.h"
#include "Factories/Basics/FactoriesManager.h"
#include "Fundamentals/Specifics/Tags/AttributeModelTags.h"
#include "Turrets/Specifics/Shooting/VolleyRecord.h"
#include "Units/Basics/UnitData.h"
#include "Vocabulary/Attributes/CharacteristicNumbers.h"
#include "Vocabulary/Attributes/CombatTargetAttribute.h"
#include "Vocabulary/Attributes/GameplayMarkers.h"
#include "Vocabulary/Attributes/SpawnPointAttribute.h"
#include "Vocabulary/Attributes/UnitAttribute.h"
#include "Vocabulary/Interfaces/ICombatTarget.h"
#include "Vocabulary/Tags/GameplayTags.h"

namespace Implementations::Turrets {

using Gameplay::EffectsTag;
using Gameplay::ParametersTag;
using Gameplay::VariablesTag;

TurretShootAttributeHandler::TurretShootAttributeHandler() = default;

// Running coroutines hold their own pointer to this flag, so they can still read it once the
// handler is gone.
TurretShootAttributeHandler::~TurretShootAttributeHandler() { *_alive = false; }

void TurretShootAttributeHandler::Construct(Factories::FactoriesManager& factories, Units::UnitsManager& unitsManager,
                                            Events::EventsManager& eventsManager) {
  _unitsManager = &unitsManager;
  _eventsManager = &eventsManager;
  // Without a config or a matching factory, a factory set earlier stays in place.
  if (!factories.Config()) return;
  for (const auto& factory : factories.Config()->Factories())
    if (auto projectiles = std::dynamic_pointer_cast<Combat::IProjectilesFactory>(factory)) {
      _projectilesFactory = std::move(projectiles);
      return;
    }
}

void TurretShootAttributeHandler::OnDisable() {
  AttributeHandler::OnDisable();
  // A volley begun at generation 0 finds 1 here when it ends, so RunVolley leaves the marker
  // alone.
  ++_generation;
  if (Fundamentals::IAttributable* unit = GetAttributable())
    unit->RemoveAttribute<EffectsTag, Combat::ShootEffectAttribute>();
}

void TurretShootAttributeHandler::Serialize(Engine::JsonArchive& archive) {
  AttributeHandler::Serialize(archive);
  archive.Field("_spawnPoint", _spawnPoint);
  // When reading, a missing field leaves the contract as it was, so one given through
  // SetProjectileContract is kept. Writing always emits the field.
  if (!archive.IsReading() || archive.Has("_projectileContract")) archive.Field("_projectileContract", *_ownContract);
}

void TurretShootAttributeHandler::HandleAttributeAdding(const std::shared_ptr<Fundamentals::ITag>& tag,
                                                        const std::shared_ptr<Fundamentals::IAttribute>& attribute) {
  AttributeHandler::HandleAttributeAdding(tag, attribute);
  if (!tag || tag->Id() != Fundamentals::TagOf<EffectsTag>()) return;
  if (!attribute || !Fundamentals::IsInstance<Combat::ShootEffectAttribute>(*attribute)) return;
  // No volley starts on this path, so RunVolley will not remove the marker and it has to go here.
  if (CurrentTarget() == nullptr) {
    GetAttributable()->RemoveAttribute<EffectsTag, Combat::ShootEffectAttribute>();
    return;
  }
  RunVolley(_generation).Forget();
}

Engine::Task<> TurretShootAttributeHandler::RunVolley(unsigned generation) {
  // This copy lives in the coroutine's frame and outlasts the handler. After an await, members may
  // be touched only once the flag has been tested.
  const std::shared_ptr<bool> alive = _alive;
  AnnounceVolley();
  try {
    co_await Shoot();
  } catch (const Engine::OperationCanceled&) {
    co_return;  // the handler is being destroyed
  } catch (const std::exception& failure) {
    if (*alive)
      Engine::Log::Error("{}: a turret volley failed: {}; the turret is ready to fire again", GetGameObject().Name(),
                         failure.what());
  }
  // The flag is tested first because _generation is itself a member and must not be read after
  // destruction.
  if (!*alive || generation != _generation) co_return;
  if (Fundamentals::IAttributable* unit = GetAttributable())
    unit->RemoveAttribute<EffectsTag, Combat::ShootEffectAttribute>();
}

void TurretShootAttributeHandler::AnnounceVolley() const {
  if (_eventsManager != nullptr)
    _eventsManager->Fire(VolleyRecord(*this, GetAttributable(), CurrentTargetHandle().Get()));
}

double TurretShootAttributeHandler::Now() { return Engine::Time::TimeSinceStart(); }

Engine::Task<> TurretShootAttributeHandler::WaitUntilTime(double time) {
  if (Now() >= time) co_return;
  // The predicate captures only the time and calls a static function, so it does not depend on the
  // handler. The token ties the wait to the handler's destruction.
  co_await Engine::WaitUntil([time] { return Now() >= time; }, DestroyCancellationToken());
}

Engine::Task<> TurretShootAttributeHandler::WaitBetweenShots(double shotTime) {
  // Time spent spawning counts towards the delay: with a delay of 0.5 and a spawn that took 0.2,
  // about 0.3 seconds remain. The delay is read once, as the wait begins.
  co_await WaitUntilTime(shotTime + Characteristic<Equipments::DelayBetweenAttackAttribute>(0.0));
}

Engine::Task<> TurretShootAttributeHandler::WaitAttackRate(double shootTime) {
  co_await WaitUntilTime(shootTime + Characteristic<Equipments::AttackRateAttribute>(0.0));
}

Engine::Task<> TurretShootAttributeHandler::WaitSeconds(double seconds) {
  co_await Engine::Delay(seconds, DestroyCancellationToken());
}

std::shared_ptr<Combat::IProjectilesFactory::Contract> TurretShootAttributeHandler::Contract() {
  // Once found, a contract is kept for the handler's lifetime and later attribute changes are not
  // seen. A failed search is not remembered, so the next call tries again.
  if (_contract) return _contract;
  const Fundamentals::IAttributable* unit = GetAttributable();
  if (unit == nullptr) return nullptr;
  if (_unitsManager != nullptr)
    if (const auto id = unit->GetAttribute<ParametersTag, Units::UnitAttribute>())
      if (const auto data = _unitsManager->GetUnitData(id->Value()))
        if (const auto contract = data->GetAttribute<Fundamentals::StaticsTag, Combat::ProjectileContractAttribute>())
          _contract = contract->Value();
  if (!_contract)
    if (const auto own = unit->GetAttribute<Fundamentals::StaticsTag, Combat::ProjectileContractAttribute>())
      _contract = own->Value();
  // _ownContract is created together with the handler, so an empty asset key, not a null pointer,
  // marks it as unset.
  if (!_contract && !_ownContract->AssetReference().Key().empty()) _contract = _ownContract;
  return _contract;
}

Engine::Task<TurretShootAttributeHandler::ProjectileHandle> TurretShootAttributeHandler::SpawnProjectile(
    glm::vec3 start, glm::vec3 target, glm::quat rotation, bool canShootDown) {
  // Both exceptions here travel through Shoot to RunVolley, which logs them and then frees the
  // marker.
  if (!_projectilesFactory) throw std::runtime_error("no projectiles factory is set on the turret's shoot handler");
  auto contract = Contract();
  if (!contract) throw std::runtime_error("the turret's definition has no projectile contract");
  const std::shared_ptr<bool> alive = _alive;
  ProjectileHandle projectile = co_await _projectilesFactory->SpawnProjectile(std::move(contract), GetAttributable(),
                                                                              start, target, rotation, canShootDown);
  // Throwing unwinds Shoot before it can use members of a destroyed handler; RunVolley ends
  // quietly on this exception.
  if (!*alive) throw Engine::OperationCanceled();
  co_return projectile;
}

Engine::Task<TurretShootAttributeHandler::ProjectileHandle> TurretShootAttributeHandler::SpawnOnField(
    glm::vec3 start, glm::vec3 target) {
  co_return co_await SpawnProjectile(start, target, glm::quat(1.0f, 0.0f, 0.0f, 0.0f), true);
}

Combat::ICombatTarget* TurretShootAttributeHandler::CurrentTarget() const {
  // Also null when the target component does not implement ICombatTarget, so CurrentTargetHandle
  // can hold something while this returns null.
  return dynamic_cast<Combat::ICombatTarget*>(CurrentTargetHandle().Get());
}

Engine::ComponentHandle<Engine::Component> TurretShootAttributeHandler::CurrentTargetHandle() const {
  const Fundamentals::IAttributable* unit = GetAttributable();
  if (unit == nullptr) return {};
  const auto target = unit->GetAttribute<VariablesTag, Combat::CombatTargetAttribute>();
  return target && target->HasTarget() ? target->Value() : Engine::ComponentHandle<Engine::Component>();
}

void TurretShootAttributeHandler::SetCurrentTarget(Combat::ICombatTarget* target) {
  const Fundamentals::IAttributable* unit = GetAttributable();
  // Only an existing attribute is written; without one the call does nothing. A target that is not
  // a component is stored as an empty handle.
  if (const auto slot = unit ? unit->GetAttribute<VariablesTag, Combat::CombatTargetAttribute>() : nullptr)
    slot->SetValue(Engine::ComponentHandle<Engine::Component>(dynamic_cast<Engine::Component*>(target)));
}

Engine::Transform& TurretShootAttributeHandler::Muzzle() const {
  const Fundamentals::IAttributable* unit = GetAttributable();
  const auto spawnPoint = unit ? unit->GetAttribute<ParametersTag, Combat::SpawnPointAttribute>() : nullptr;
  // The attribute wins by being present, even if its handle is empty: _spawnPoint is then not
  // tried and the check below throws.
  Engine::Transform* muzzle = spawnPoint ? spawnPoint->Value().Get() : _spawnPoint.Get();
  if (muzzle == nullptr) throw std::runtime_error("the turret has no spawn point (ParametersTag SpawnPointAttribute)");
  return *muzzle;
}

}  // namespace Implementations::Turrets
