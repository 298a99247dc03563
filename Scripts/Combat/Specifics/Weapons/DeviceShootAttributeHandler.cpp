/*
 * Turns a shoot marker into a volley of projectiles run as coroutines. The marker starts Shoot,
 * which checks for an aim, lets ConstructTasks start the spawns and waits in ProcessDelay for them
 * and for the attack rate. The loop and the waiting side share one Volley object, so overlapping
 * volleys do not mix their tasks. Failures are thrown as exceptions and end in Shoot, which logs
 * them and removes the marker. The lifetime token cancels the waits when the handler is disabled,
 * and pointers to scene objects are looked up again after a pause.
 */
#include "Combat/Specifics/Weapons/DeviceShootAttributeHandler.h"

#include <glm/geometric.hpp>
#include <glm/gtx/quaternion.hpp>
#include <stdexcept>

#include "Combat/Basics/VolleyTiming.h"
#include "Combat/Specifics/Attributes/ProjectileContractAttribute.h"
#include "Combat/Specifics/Devices/Device.h"
#include "Combat/Specifics/Projectile.h"
#include "Engine/Content/ObjectReferences.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Engine/Tasks/OperationCanceled.h"
#include "Engine/Tasks/Waits.h"
#include "Engine/Tasks/WhenAll.h"
#include "Engine/Time/Time.h"
#include "Events/Specifics/GameEvents.h"
#include "Fundamentals/Specifics/Tags/AttributeModelTags.h"
#include "Items/Specifics/Attributes/AmountAttribute.h"
#include "Vocabulary/Attributes/CharacteristicNumbers.h"
#include "Vocabulary/Attributes/CombatTargetAttribute.h"
#include "Vocabulary/Attributes/GameplayMarkers.h"
#include "Vocabulary/Attributes/GameplayPositions.h"
#include "Vocabulary/Attributes/SpawnPointAttribute.h"
#include "Vocabulary/Interfaces/ICombatTarget.h"
#include "Vocabulary/Tags/EquipmentsTags.h"
#include "Vocabulary/Tags/GameplayTags.h"

namespace Implementations::Combat {

using Equipments::CharacteristicsTag;
using Gameplay::EffectsTag;
using Gameplay::ParametersTag;
using Gameplay::VariablesTag;

namespace {

/// Squared length below which an aim position counts as unset.
constexpr float kMinSqrTargetPosition = 1e-10f;

/// The rotation whose forward (+Z) points along `direction`, with world up; along up itself, the
/// shortest turn from +Z; no direction leaves the identity.
glm::quat LookAlong(glm::vec3 direction) {
  const float length = glm::length(direction);
  // Guards the division below: a start and target at the same place have no direction to
  // normalise.
  if (length <= 1e-5f) return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
  const glm::vec3 forward = direction / length;
  const glm::vec3 up(0.0f, 1.0f, 0.0f);
  // With forward parallel to up the cross product vanishes, and the look-at rotation has no
  // defined right axis.
  if (glm::length(glm::cross(forward, up)) <= 1e-6f) return glm::rotation(glm::vec3(0.0f, 0.0f, 1.0f), forward);
  return glm::quatLookAtLH(forward, up);
}

}  // namespace

void DeviceShootAttributeHandler::Construct(Factories::IFactoriesTable& factories,
                                            Events::EventsManager& eventsManager) {
  _eventsManager = &eventsManager;
  // A table without such a factory leaves one set earlier through SetProjectilesFactory in place.
  if (auto projectiles = factories.FindFactory<IProjectilesFactory>()) _projectilesFactory = std::move(projectiles);
}

void DeviceShootAttributeHandler::OnEnable() {
  // Begun before the base call, so that a volley started from there on finds a running lifetime
  // and the spawn point below.
  _lifetime.Begin();
  Fundamentals::IAttributable* weapon = GetAttributable();
  // A spawn point the weapon already carries wins over the handler's own.
  if (weapon != nullptr && _spawnPoint.IsValid() && !weapon->ContainAttribute<ParametersTag, SpawnPointAttribute>())
    weapon->AddAttribute<ParametersTag, SpawnPointAttribute>(nullptr,
                                                             std::make_shared<SpawnPointAttribute>(_spawnPoint));
  AttributeHandler::OnEnable();
}

void DeviceShootAttributeHandler::OnDisable() {
  AttributeHandler::OnDisable();
  // Cancels the pending waits; Shoot then sees OperationCanceled and leaves the marker to the
  // removal below.
  _lifetime.End();
  if (Fundamentals::IAttributable* weapon = GetAttributable())
    weapon->RemoveAttribute<EffectsTag, ShootEffectAttribute>();
}

void DeviceShootAttributeHandler::Serialize(Engine::JsonArchive& archive) {
  AttributeHandler::Serialize(archive);
  archive.Field("_canShotDown", _canShotDown);
  archive.Field("_takeShootPointFromOwner", _takeShootPointFromOwner);
  archive.Field("_spawnPoint", _spawnPoint);
  // When reading, an absent key keeps the contract set so far; writing puts it out regardless.
  if (!archive.IsReading() || archive.Has("_projectileContract"))
    archive.Field("_projectileContract", *_projectileContract);
}

std::shared_ptr<IProjectilesFactory::Contract> DeviceShootAttributeHandler::ProjectileContract(
    const Device& weapon) const {
  // An attribute that is present but holds a null contract falls through to the handler's own.
  if (const auto own = weapon.GetAttribute<Fundamentals::StaticsTag, ProjectileContractAttribute>();
      own && own->Value())
    return own->Value();
  // An empty asset key means the handler has no contract.
  if (!_projectileContract->AssetReference().Key().empty()) return _projectileContract;
  throw std::runtime_error(
      "the weapon has no projectile contract (StaticsTag ProjectileContractAttribute or the handler's "
      "\"_projectileContract\")");
}

void DeviceShootAttributeHandler::HandleAttributeAdding(const std::shared_ptr<Fundamentals::ITag>& tag,
                                                        const std::shared_ptr<Fundamentals::IAttribute>& attribute) {
  AttributeHandler::HandleAttributeAdding(tag, attribute);
  if (!tag || tag->Id() != Fundamentals::TagOf<EffectsTag>()) return;
  if (!attribute || !Fundamentals::IsInstance<ShootEffectAttribute>(*attribute)) return;
  // Nobody awaits the shot, so Shoot has to deal with its own failures.
  Shoot().Forget();
}

Device* DeviceShootAttributeHandler::Weapon() const { return dynamic_cast<Device*>(GetAttributable()); }

DeviceShootAttributeHandler::TargetHandle DeviceShootAttributeHandler::CurrentTarget(
    const Fundamentals::IAttributable* owner) {
  if (owner == nullptr) return {};
  const auto target = owner->GetAttribute<VariablesTag, CombatTargetAttribute>();
  return target && target->HasTarget() ? target->Value() : TargetHandle();
}

Engine::Transform* DeviceShootAttributeHandler::SpawnPoint(Device& weapon) const {
  // With the owner as source, an unowned weapon yields null, which ConstructTasks reports as a
  // missing spawn point.
  const Fundamentals::IAttributable* source = _takeShootPointFromOwner ? weapon.Owner() : &weapon;
  if (source == nullptr) return nullptr;
  const auto spawnPoint = source->GetAttribute<ParametersTag, SpawnPointAttribute>();
  return spawnPoint ? spawnPoint->Value().Get() : nullptr;
}

bool DeviceShootAttributeHandler::AimPoint(const Fundamentals::IAttributable& owner, glm::vec3& point) {
  // The cast also fails for an empty handle and for a component that is no combat target; both
  // fall back to the stored position.
  if (const auto* target = dynamic_cast<const ICombatTarget*>(CurrentTarget(&owner).Get())) {
    point = target->CenterPosition();
    return true;
  }
  const auto position = owner.GetAttribute<VariablesTag, TargetPositionAttribute>();
  if (!position) return false;
  const glm::vec3 value = position->Value();
  // Compares squared lengths, so the limit is a length of 1e-5; a target position at the world
  // origin therefore counts as unset.
  if (glm::dot(value, value) < kMinSqrTargetPosition) return false;
  point = value;
  return true;
}

glm::quat DeviceShootAttributeHandler::Aim(glm::vec3 start, glm::vec3& targetPoint) const {
  // Changes the caller's point too, so projectile and rotation agree. With start height 1.5 and
  // target height 0.2 the point is raised to 1.5 and the shot flies level.
  if (!_canShotDown && targetPoint.y < start.y) targetPoint.y = start.y;
  return LookAlong(targetPoint - start);
}

Engine::Task<> DeviceShootAttributeHandler::Shoot() {
  Device* weapon = Weapon();
  if (weapon == nullptr) {
    Engine::Log::Error("{}: the shoot handler watches no device; the shot is dropped", GetGameObject().Name());
    co_return;
  }
  // The weapon may be destroyed while the volley waits, so the handle is asked again at the end,
  // and the name is copied for the log.
  const Engine::ComponentHandle<Device> weaponHandle(weapon);
  const std::string weaponName = weapon->GetGameObject().Name();
  bool removeMarker = true;
  try {
    glm::vec3 aim{};
    Fundamentals::IAttributable* owner = weapon->Owner();
    // Without an owner or an aim no volley is made, and the marker goes at once with no
    // attack-rate wait.
    if (owner != nullptr && AimPoint(*owner, aim)) {
      auto volley = std::make_shared<Volley>();
      // The loop runs up to its first pause inside this call, so a volley without delays has
      // started its shots before ProcessDelay begins. Storing the task in the volley lets
      // ProcessDelay await it.
      volley->loop = ConstructTasks(volley);
      co_await ProcessDelay(volley);
    }
  } catch (const Engine::OperationCanceled&) {
    // Removing it here as well could take away a marker added after the handler was enabled again.
    removeMarker = false;  // disabling the handler took the marker already
  } catch (const std::exception& failure) {
    Engine::Log::Error("{}: a shot failed: {}; the weapon is ready to fire again", weaponName, failure.what());
  }
  if (!removeMarker) co_return;
  if (Device* shooter = weaponHandle.Get()) shooter->RemoveAttribute<EffectsTag, ShootEffectAttribute>();
}

Engine::Task<> DeviceShootAttributeHandler::ConstructTasks(std::shared_ptr<Volley> volley) {
  // Taken before any spawn or pause, so that time spent on those counts towards the attack rate.
  volley->shootTime = Engine::Time::TimeSinceStart();
  Device* weapon = Weapon();
  if (weapon == nullptr) co_return;
  Engine::Transform* spawnPoint = SpawnPoint(*weapon);
  if (spawnPoint == nullptr)
    throw std::runtime_error(_takeShootPointFromOwner
                                 ? "the owner has no spawn point (ParametersTag SpawnPointAttribute)"
                                 : "the weapon has no spawn point (ParametersTag SpawnPointAttribute)");
  const glm::vec3 start = spawnPoint->Position();
  glm::vec3 targetPoint{};
  if (weapon->Owner() == nullptr || !AimPoint(*weapon->Owner(), targetPoint)) co_return;
  // Aim point and rotation are fixed here for the whole volley; later shots do not follow a moving
  // target.
  const glm::quat rotation = Aim(start, targetPoint);

  const auto contract = ProjectileContract(*weapon);
  if (!_projectilesFactory) throw std::runtime_error("no projectiles factory is set on its shoot handler");

  const auto amountAttribute = weapon->GetAttribute<CharacteristicsTag, Items::AmountAttribute>();
  const int amount = amountAttribute ? amountAttribute->Value() : 1;
  const auto delay = weapon->GetAttribute<CharacteristicsTag, Equipments::DelayBetweenAttackAttribute>();
  // The spawn point may vanish during a pause, so the loop goes through a handle and falls back to
  // the world X axis.
  const Engine::ComponentHandle<Engine::Transform> spawnHandle(spawnPoint);
  const Engine::CancellationToken token = Lifetime();
  // Comes after the checks that can abandon the volley, and outside the loop, so a volley of three
  // shots sends one event.
  AnnounceShot(*weapon);
  for (int i = 0; i < amount; ++i) {
    const float offset = VolleyShotOffset(i, amount, kVolleySpacing);
    const Engine::Transform* muzzle = spawnHandle.Get();
    const glm::vec3 right = muzzle ? muzzle->Right() : glm::vec3(1.0f, 0.0f, 0.0f);
    // Start and target shift by the same amount, which keeps the paths parallel and the one
    // rotation valid: an offset of 0.35 along (1, 0, 0) moves start (0, 1, 0) to (0.35, 1, 0) and
    // target (0, 1, 10) to (0.35, 1, 10). The combat target, unlike the aim point, is read anew
    // for each shot.
    volley->tasks.push_back(TryShootProjectile(contract, start + offset * right, targetPoint + offset * right, rotation,
                                               CurrentTarget(weapon->Owner())));
    if (delay && VolleyWaitsAfterShot(i, amount, delay->Value())) {
      co_await Engine::Delay(delay->Value(), token);
      // The pointer from before the pause may be stale; shots already started stay in the volley.
      weapon = Weapon();
      if (weapon == nullptr) co_return;
    }
  }
}

void DeviceShootAttributeHandler::AnnounceShot(const Device& weapon) const {
  if (_eventsManager == nullptr) return;
  Events::ShotFiredEvent shot;
  // The owner is known only as an attributable; one that is no component leaves the shooter name
  // at its default.
  if (const auto* owner = dynamic_cast<const Engine::Component*>(weapon.Owner()))
    shot.Shooter = owner->GetGameObject().Name();
  shot.Weapon = weapon.GetGameObject().Name();
  if (const Engine::Component* target = CurrentTarget(weapon.Owner()).Get())
    shot.Target = target->GetGameObject().Name();
  _eventsManager->Fire(shot);
}

Engine::Task<> DeviceShootAttributeHandler::ProcessDelay(std::shared_ptr<Volley> volley) {
  // The loop must finish first, because it may still be adding to the task list that WhenAll
  // takes.
  co_await volley->loop;
  const std::vector<bool> results = co_await Engine::WhenAll(volley->tasks);
  bool anySpawned = false;
  for (bool spawned : results) anySpawned = anySpawned || spawned;
  // A volley that produced no projectile costs no attack-rate wait.
  if (!anySpawned) co_return;
  const Device* weapon = Weapon();
  const auto attackRate =
      weapon ? weapon->GetAttribute<CharacteristicsTag, Equipments::AttackRateAttribute>() : nullptr;
  // Counted from the volley's start: with start 10.0 and rate 2.0 the weapon is ready at 12.0, so
  // spawns back at 10.5 leave 1.5 seconds to wait, and spawns back at 13.0 leave none.
  const double readyTime = VolleyReadyTime(volley->shootTime, attackRate ? attackRate->Value() : 0.0f);
  co_await Engine::WaitUntil([readyTime] { return Engine::Time::TimeSinceStart() >= readyTime; }, Lifetime());
}

Engine::Task<bool> DeviceShootAttributeHandler::TryShootProjectile(
    std::shared_ptr<IProjectilesFactory::Contract> contract, glm::vec3 position, glm::vec3 targetPoint,
    glm::quat rotation, TargetHandle target) {
  // Token and factory are copied into the coroutine, so neither is read through the handler after
  // the await.
  const Engine::CancellationToken token = Lifetime();
  const std::shared_ptr<IProjectilesFactory> factory = _projectilesFactory;
  ProjectileHandle projectile =
      co_await factory->SpawnProjectile(std::move(contract), Weapon(), position, targetPoint, rotation, _canShotDown);
  // The handler may be gone by the time the projectile arrives.
  if (token.IsCancellationRequested()) co_return projectile.IsValid();
  Projectile* spawned = projectile.Get();
  if (spawned == nullptr) throw std::runtime_error("the projectiles factory returned no projectile");
  // The target may have gone while the projectile was spawning; the projectile then flies on as
  // the factory made it and still counts as spawned.
  if (dynamic_cast<const ICombatTarget*>(target.Get()) != nullptr) ModifyProjectile(*spawned, target);
  co_return true;
}

void DeviceShootAttributeHandler::ModifyProjectile(Projectile& projectile, TargetHandle target) {
  const auto* aimed = dynamic_cast<const ICombatTarget*>(target.Get());
  if (aimed == nullptr) return;
  auto combatTarget = projectile.GetAttribute<VariablesTag, CombatTargetAttribute>();
  // An attribute the projectile already has is reused, so whoever holds it sees the new value.
  if (!combatTarget) {
    combatTarget = std::make_shared<CombatTargetAttribute>();
    projectile.AddAttribute<VariablesTag, CombatTargetAttribute>(nullptr, combatTarget);
  }
  combatTarget->SetValue(target);
  auto endPosition = projectile.GetAttribute<VariablesTag, EndPositionAttribute>();
  if (!endPosition) {
    endPosition = std::make_shared<EndPositionAttribute>();
    projectile.AddAttribute<VariablesTag, EndPositionAttribute>(nullptr, endPosition);
  }
  // This is the target's centre at the moment of arrival, without the volley's sideways offset.
  endPosition->SetValue(aimed->CenterPosition());
  if (const Device* weapon = Weapon()) {
    // A weapon lacking one of these numbers has it removed from the projectile as well.
    HandleFloatAttribute<CharacteristicsTag, Equipments::ExplosionRadiusAttribute>(*weapon, projectile);
    HandleFloatAttribute<CharacteristicsTag, Equipments::ExplosionDamagePercentAttribute>(*weapon, projectile);
  }
}

}  // namespace Implementations::Combat
