/*
 * Turns a reported collision into an explosion marker on the projectile instead of a direct hit.
 * The detector on the same object is subscribed to on enable and released on disable; without one
 * the component stays idle. Each accepted collision creates a new marker, whose value is the blast
 * centre.
 */
#include "Combat/Specifics/Providers/ExplosiveProjectileDamageProvider.h"

#include "Combat/Specifics/Providers/Detail/HitReceivers.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Vocabulary/Attributes/CharacteristicVectors.h"
#include "Vocabulary/Attributes/CombatTargetAttribute.h"
#include "Vocabulary/Interfaces/ICollisionDetector.h"
#include "Vocabulary/Interfaces/ICombatTarget.h"

namespace Implementations::Combat {

using Gameplay::EffectsTag;
using Gameplay::VariablesTag;

void ExplosiveProjectileDamageProvider::OnEnable() {
  _collisionDetector = GetGameObject().GetComponent<ICollisionDetector>();
  if (_collisionDetector != nullptr)
    _hitToken = _collisionDetector->OnCollisionDetected().Subscribe(
        [this](const Engine::CastHit& hit) { HandleCollisionDetection(hit); });
}

void ExplosiveProjectileDamageProvider::OnDisable() {
  // The handler captures this component, so it has to be removed before the detector pointer is
  // dropped.
  if (_collisionDetector != nullptr) _collisionDetector->OnCollisionDetected().Unsubscribe(_hitToken);
  _collisionDetector = nullptr;
  _hitToken = {};
}

void ExplosiveProjectileDamageProvider::HandleCollisionDetection(const Engine::CastHit& hit) {
  if (!_hitTriggers && Detail::IsTriggerHit(hit.collider)) return;
  Fundamentals::IAttributable* projectile = Source();
  if (projectile == nullptr) return;
  glm::vec3 centre = hit.point;
  // Only a target that still exists and is in play draws the blast to itself.
  if (const auto target = projectile->GetAttribute<VariablesTag, CombatTargetAttribute>(); target && target->HasTarget()) {
    Engine::Component* component = target->Value().Get();
    const auto* combatTarget = dynamic_cast<const ICombatTarget*>(component);
    // The null test on the cast result also covers a null component, so it must precede the call
    // on component. If any condition fails, the hit point stays the centre.
    if (combatTarget != nullptr && combatTarget->Transform() != nullptr && component->IsActiveAndEnabled())
      centre = combatTarget->Transform()->Position();
  }
  auto explosion = std::make_shared<Equipments::ExplosionEffectAttribute>();
  // The centre is set before the marker is attached, so whoever finds it on the projectile reads
  // the final position.
  explosion->SetValue(centre);
  projectile->AddAttribute<EffectsTag, Equipments::ExplosionEffectAttribute>(nullptr, explosion);
}

void ExplosiveProjectileDamageProvider::Serialize(Engine::JsonArchive& archive) {
  AbstractDamageProvider::Serialize(archive);
  archive.Field("_hitTriggers", _hitTriggers);
}

}  // namespace Implementations::Combat
