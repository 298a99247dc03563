/*
 * Turns a shoot marker on the unit into one asynchronous volley and clears the marker afterwards.
 * HandleAttributeAdding starts RunVolley, which announces the volley, awaits the derived class's
 * Shoot and then cleans up. A flag keeps volleys from overlapping, and a cancellation token tied
 * to the enabled state stops a volley when the handler is disabled. The spawn and wait helpers
 * report that cancellation by exception, so a Shoot should let it pass through to RunVolley.
 * Target, amount and timings are read from the unit's attributes on each call, so changes during a
 * volley take effect.
 */
#include "Skills/Specifics/Shots/SkillShootAttributeHandler.h"

#include <glm/gtc/quaternion.hpp>

#include "Combat/Specifics/Projectile.h"
#include "Engine/Content/ObjectReferences.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Engine/Tasks/OperationCanceled.h"
#include "Engine/Tasks/Waits.h"
#include "Engine/Time/Time.h"
#include "Factories/Basics/FactoriesConfig.h"
#include "Factories/Basics/FactoriesManager.h"
#include "Items/Specifics/Attributes/AmountAttribute.h"
#include "Turrets/Specifics/Shooting/VolleyRecord.h"
#include "Vocabulary/Attributes/CharacteristicNumbers.h"
#include "Vocabulary/Attributes/CombatTargetAttribute.h"
#include "Vocabulary/Attributes/GameplayMarkers.h"
#include "Vocabulary/Interfaces/ICombatTarget.h"
#include "Vocabulary/Tags/GameplayTags.h"

namespace Implementations::Skills {

using Gameplay::EffectsTag;
using Gameplay::VariablesTag;

// The bus is stored before the early return, so volleys are announced even without a config. If no
// projectiles factory is found, one set earlier stays.
void SkillShootAttributeHandler::Construct(Factories::FactoriesManager& factories,
                                           Events::EventsManager& eventsManager) {
  _eventsManager = &eventsManager;
  if (!factories.Config()) return;
  for (const auto& factory : factories.Config()->Factories())
    if (auto projectiles = std::dynamic_pointer_cast<Combat::IProjectilesFactory>(factory)) {
      _projectilesFactory = std::move(projectiles);
      return;
    }
}

void SkillShootAttributeHandler::OnEnable() {
  // The token must be live before the base call, in case that call already reports a marker and
  // starts a volley.
  _lifetime.Begin();
  AttributeHandler::OnEnable();
}

void SkillShootAttributeHandler::OnDisable() {
  AttributeHandler::OnDisable();
  _lifetime.End();
  // A cancelled volley leaves without resetting this flag, so it is reset here; otherwise the
  // handler would ignore every marker after being enabled again.
  _shooting = false;
  if (Fundamentals::IAttributable* unit = GetAttributable())
    unit->RemoveAttribute<EffectsTag, Combat::ShootEffectAttribute>();
}

void SkillShootAttributeHandler::HandleAttributeAdding(const std::shared_ptr<Fundamentals::ITag>& tag,
                                                       const std::shared_ptr<Fundamentals::IAttribute>& attribute) {
  AttributeHandler::HandleAttributeAdding(tag, attribute);
  if (!tag || tag->Id() != Fundamentals::TagOf<EffectsTag>()) return;
  if (!attribute || !Fundamentals::IsInstance<Combat::ShootEffectAttribute>(*attribute)) return;
  // A marker added while a volley runs starts nothing; the running volley removes it at its end.
  if (_shooting) return;
  if (Target() == nullptr) {
    GetAttributable()->RemoveAttribute<EffectsTag, Combat::ShootEffectAttribute>();
    return;
  }
  RunVolley(_lifetime.Token()).Forget();
}

Engine::Task<> SkillShootAttributeHandler::RunVolley(Engine::CancellationToken token) {
  // Set before the announcement, so a listener that adds the marker again cannot start a second
  // volley.
  _shooting = true;
  AnnounceVolley();
  try {
    co_await Shoot(token);
  } catch (const Engine::OperationCanceled&) {
    // Leaving here skips the cleanup below, which could otherwise disturb a new volley if this one
    // resumes after the handler is enabled again.
    co_return;  // disabled: the disable took the marker away
  } catch (const std::exception& failure) {
    Engine::Log::Error("{}: a skill volley failed: {}", GetGameObject().Name(), failure.what());
  }
  // Cleared before the marker goes, so code that reacts to the removal by adding a new marker
  // finds the handler ready.
  _shooting = false;
  if (Fundamentals::IAttributable* unit = GetAttributable())
    unit->RemoveAttribute<EffectsTag, Combat::ShootEffectAttribute>();
}

void SkillShootAttributeHandler::AnnounceVolley() const {
  if (_eventsManager == nullptr) return;
  // The target is passed as a component, and as null when it is not one.
  _eventsManager->Fire(
      Turrets::VolleyRecord(*this, GetAttributable(), dynamic_cast<const Engine::Component*>(Target())));
}

Engine::Task<Combat::Projectile*> SkillShootAttributeHandler::Spawn(glm::vec3 from, glm::vec3 to,
                                                                    Engine::CancellationToken token) {
  if (!_projectilesFactory || _projectileContract->AssetReference().Key().empty()) {
    Engine::Log::Error("{}: the skill cannot shoot without a projectiles factory and \"_projectileContract\"",
                       GetGameObject().Name());
    co_return nullptr;
  }
  const Combat::IProjectilesFactory::ProjectileHandle handle = co_await _projectilesFactory->SpawnProjectile(
      _projectileContract, GetAttributable(), from, to, glm::quat(1.0f, 0.0f, 0.0f, 0.0f), true);
  // The spawn call takes no token, so a disable that happened while it was pending is noticed only
  // here.
  if (token.IsCancellationRequested()) throw Engine::OperationCanceled();
  co_return handle.Get();
}

Engine::Task<> SkillShootAttributeHandler::WaitDelayBetweenShots(double currentShotTime,
                                                                 Engine::CancellationToken token) {
  // A shot at 10.0 s with a delay of 0.25 is ready at 10.25, so a spawn that took 0.1 s leaves
  // 0.15 s to wait. Without the attribute the delay is 0 and the condition already holds.
  const double readyTime = currentShotTime + UnitValue<Equipments::DelayBetweenAttackAttribute>();
  co_await Engine::WaitUntil([readyTime] { return Engine::Time::TimeSinceStart() >= readyTime; }, token);
}

Engine::Task<> SkillShootAttributeHandler::WaitAttackRate(double shootTime, Engine::CancellationToken token) {
  // The attribute is used as seconds from the volley's start, not as shots per second: a start at
  // 20 s and a value of 3 give 23 s, however long the shots took.
  const double readyTime = shootTime + UnitValue<Equipments::AttackRateAttribute>();
  co_await Engine::WaitUntil([readyTime] { return Engine::Time::TimeSinceStart() >= readyTime; }, token);
}

Combat::ICombatTarget* SkillShootAttributeHandler::Target() const {
  const Fundamentals::IAttributable* unit = GetAttributable();
  const auto slot = unit ? unit->GetAttribute<VariablesTag, Combat::CombatTargetAttribute>() : nullptr;
  // The slot holds a plain component, so an empty handle and a component that is no combat target
  // both come out as null.
  return slot ? dynamic_cast<Combat::ICombatTarget*>(slot->Value().Get()) : nullptr;
}

void SkillShootAttributeHandler::SetTarget(Combat::ICombatTarget* target) {
  const Fundamentals::IAttributable* unit = GetAttributable();
  // Does nothing when the unit has no target slot; the slot is not created here.
  if (const auto slot = unit ? unit->GetAttribute<VariablesTag, Combat::CombatTargetAttribute>() : nullptr)
    slot->SetValue(Engine::ComponentHandle<Engine::Component>(dynamic_cast<Engine::Component*>(target)));
}

glm::vec3 SkillShootAttributeHandler::MuzzlePosition() const {
  const Engine::Transform* muzzle = _spawnPoint.Get();
  return muzzle ? muzzle->Position() : GetGameObject().GetTransform().Position();
}

int SkillShootAttributeHandler::Amount() const {
  const Fundamentals::IAttributable* unit = GetAttributable();
  const auto amount = unit ? unit->GetAttribute<Equipments::CharacteristicsTag, Items::AmountAttribute>() : nullptr;
  // The 1 stands in only for a missing attribute; a stored 0 or negative number is returned
  // unchanged.
  return amount ? amount->Value() : 1;
}

void SkillShootAttributeHandler::Serialize(Engine::JsonArchive& archive) {
  AttributeHandler::Serialize(archive);
  archive.Field("_spawnPoint", _spawnPoint);
  // Writing always stores the contract, but reading touches it only when the key is present, so
  // data without the key keeps the contract already set.
  if (!archive.IsReading() || archive.Has("_projectileContract"))
    archive.Field("_projectileContract", *_projectileContract);
}

}  // namespace Implementations::Skills
