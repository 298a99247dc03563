/*
 * Turns collisions reported by the detector on this object into hits, then decides whether the
 * projectile flies on or dies. The handler stores the hit point first, because the hit builder,
 * reached through the damage call, reads it from there. After an accepted hit, a pending ricochet
 * keeps the projectile alive, a penetration is spent to pass through, and otherwise a death marker
 * may be added.
 */
#include "Combat/Specifics/Providers/ProjectileDamageProvider.h"

#include <glm/geometric.hpp>

#include "Combat/Specifics/Providers/Detail/HitReceivers.h"
#include "Combat/Specifics/Targets/CombatTarget.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Vocabulary/Attributes/CharacteristicMarkers.h"
#include "Vocabulary/Attributes/CombatNumbers.h"
#include "Vocabulary/Attributes/CombatTargetAttribute.h"
#include "Vocabulary/Attributes/DeathAttribute.h"
#include "Vocabulary/Attributes/GameplayPositions.h"
#include "Vocabulary/Interfaces/ICollisionDetector.h"

namespace Implementations::Combat {

using Gameplay::EffectsTag;
using Gameplay::VariablesTag;

void ProjectileDamageProvider::OnEnable() {
  // A working copy, since the first accepted hit clears it; the configured flag stays intact for
  // the next enable.
  _internalDamageJustTarget = _damageJustTarget;
  if (Fundamentals::IAttributable* source = Source())
    _moveDirectionAttribute = source->GetAttribute<VariablesTag, MoveDirectionAttribute>();
  _collisionDetector = GetGameObject().GetComponent<ICollisionDetector>();
  if (_collisionDetector != nullptr)
    _hitToken = _collisionDetector->OnCollisionDetected().Subscribe(
        [this](const Engine::CastHit& hit) { HandleCollisionDetection(hit); });
}

void ProjectileDamageProvider::OnDisable() {
  if (_collisionDetector != nullptr) _collisionDetector->OnCollisionDetected().Unsubscribe(_hitToken);
  _collisionDetector = nullptr;
  _hitToken = {};
}

void ProjectileDamageProvider::HandleCollisionDetection(const Engine::CastHit& hit) {
  if (!_hitTriggers && Detail::IsTriggerHit(hit.collider)) return;
  _hitPosition = hit.point;
  IDamageReceiver* receiver = Detail::ReceiverOf(hit.collider);
  if (receiver == nullptr) return;
  Fundamentals::IAttributable* projectile = Source();
  if (projectile == nullptr) return;

  if (_internalDamageJustTarget) {
    const auto target = projectile->GetAttribute<VariablesTag, CombatTargetAttribute>();
    const auto* combatTarget = target && target->HasTarget() ? dynamic_cast<const CombatTarget*>(target->Value().Get()) : nullptr;
    // Filters only while a combat target can be resolved; without one, any receiver may be hit.
    if (combatTarget != nullptr && dynamic_cast<IDamageReceiver*>(combatTarget->DamageReceiver()) != receiver) return;
  }
  // An override may refuse the hit, for example for a receiver already damaged. A refused hit uses
  // up no penetration and does not end the projectile.
  if (!TryProvideDamage(*receiver, 1.0f)) return;

  const auto ricochets = projectile->GetAttribute<VariablesTag, RicochetAmountAttribute>();
  // Only read here, not decremented; while it is above zero, penetrations are saved and no death
  // marker is added.
  const bool ricochetPending = ricochets && ricochets->Value() > 0;
  const auto penetrations = projectile->GetAttribute<VariablesTag, PenetrationAmountAttribute>();
  // With 2 penetrations and no ricochets, the first two accepted hits lower the count to 1 and 0,
  // and the third reaches the death check below, so three receivers are damaged.
  if (penetrations && penetrations->Value() > 0 && !ricochetPending) {
    penetrations->SetValue(penetrations->Value() - 1);
    // Looked up again: the builder may have replaced the attribute since the provider was enabled.
    _moveDirectionAttribute = projectile->GetAttribute<VariablesTag, MoveDirectionAttribute>();
    if (_moveDirectionAttribute) {
      const glm::vec3 direction = _moveDirectionAttribute->Value();
      const glm::vec3 flat(direction.x, 0.0f, direction.z);
      const float flatLength = glm::length(flat);
      // The guard avoids dividing by a length near zero; a purely vertical direction becomes the
      // zero vector.
      const glm::vec3 unit = flatLength > 0.00001f ? flat / flatLength : glm::vec3(0.0f);
      // Flattens the flight but keeps the vector's length: (3, 4, 0) has length 5 and becomes (5,
      // 0, 0).
      _moveDirectionAttribute->SetValue(unit * glm::length(direction));
    }
    // The aimed-at target has been dealt with, so later collisions may damage other receivers.
    _internalDamageJustTarget = false;
    return;
  }
  if (!ricochetPending && _destroyOnHit) projectile->AddAttribute<EffectsTag, DeathAttribute>();
  _internalDamageJustTarget = false;
}

std::shared_ptr<AttackData> ProjectileDamageProvider::GetBasicDamageData(const IDamageProvider& source,
                                                                         IDamageReceiver* target, float damageMultiplier) {
  std::shared_ptr<AttackData> attackData = AbstractDamageProvider::GetBasicDamageData(source, target, damageMultiplier);
  Fundamentals::IAttributable* projectile = Source();
  const auto direction = projectile ? projectile->GetAttribute<VariablesTag, MoveDirectionAttribute>() : nullptr;
  // The hit gets its own attribute object, so flattening the projectile's direction afterwards
  // does not alter it. Without a direction on the projectile, it keeps its default value.
  auto moveDirection = std::make_shared<MoveDirectionAttribute>();
  if (direction) moveDirection->SetValue(direction->Value());
  attackData->AddAttribute<VariablesTag, MoveDirectionAttribute>(nullptr, moveDirection);
  auto position = std::make_shared<HitPositionAttribute>();
  position->SetValue(_hitPosition);
  attackData->AddAttribute<VariablesTag, HitPositionAttribute>(nullptr, position);
  if (projectile && projectile->ContainAttribute<EffectsTag, Equipments::ShotgunEffectAttribute>())
    attackData->AddAttribute<EffectsTag, Equipments::ShotgunEffectAttribute>();
  return attackData;
}

void ProjectileDamageProvider::Serialize(Engine::JsonArchive& archive) {
  AbstractDamageProvider::Serialize(archive);
  archive.Field("_destroyOnHit", _destroyOnHit);
  archive.Field("_hitTriggers", _hitTriggers);
  // Only the configured flag is stored, not the working copy that changes in flight.
  archive.Field("_damageJustTarget", _damageJustTarget);
}

}  // namespace Implementations::Combat
