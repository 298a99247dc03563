/*
 * Turns an attribute added to the projectile into a landing, and an explosion request back into
 * another attribute. The subscription lives from OnEnable to OnDisable, and each landing opens a
 * cancellation scope that derived classes use for their waits. Derived overrides must call these
 * two methods, or landings go unheard and waits outlive the use.
 */
#include "Skills/Specifics/Projectiles/LandingController.h"

#include "Combat/Specifics/Projectile.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Vocabulary/Attributes/CharacteristicVectors.h"
#include "Vocabulary/Tags/GameplayTags.h"

namespace Implementations::Skills {

using Gameplay::EffectsTag;

Combat::Projectile* LandingController::OwnProjectile() const {
  return GetGameObject().GetComponent<Combat::Projectile>();
}

void LandingController::OnEnable() {
  if (Combat::Projectile* projectile = OwnProjectile())
    _addedToken = projectile->OnAttributeAdded.Subscribe(
        [this](const auto& tag, const auto& attribute) { OnProjectileAttributeAddedHandler(tag, attribute); });
}

void LandingController::OnDisable() {
  // Cancelled first, so waits of this landing see the request before the markers are removed.
  _landing.End();
  if (Combat::Projectile* projectile = OwnProjectile()) {
    projectile->OnAttributeAdded.Unsubscribe(_addedToken);
    projectile->RemoveAttribute<EffectsTag, Equipments::TargetReachedAttribute>();
    projectile->RemoveAttribute<EffectsTag, Equipments::ExplosionEffectAttribute>();
  }
  _addedToken = {};
}

void LandingController::OnProjectileAttributeAddedHandler(const std::shared_ptr<Fundamentals::ITag>& tag,
                                                          const std::shared_ptr<Fundamentals::IAttribute>& attribute) {
  // The event reports every attribute added, including the explosion marker this class adds
  // itself, so both tag and type must match.
  if (!tag || tag->Id() != Fundamentals::TagOf<EffectsTag>()) return;
  if (!attribute || !Fundamentals::IsInstance<Equipments::TargetReachedAttribute>(*attribute)) return;
  // Must precede Activate, which takes its token from this scope.
  _landing.Begin();
  OwnProjectile()->RemoveAttribute<EffectsTag, Equipments::TargetReachedAttribute>();
  Activate();
}

void LandingController::AddExplosionAttribute() {
  Combat::Projectile* projectile = OwnProjectile();
  if (projectile == nullptr) return;
  auto explosion = std::make_shared<Equipments::ExplosionEffectAttribute>();
  // The position is copied now, so later movement of the projectile does not shift the stored
  // point.
  explosion->SetValue(projectile->GetGameObject().GetTransform().Position());
  projectile->AddAttribute<EffectsTag, Equipments::ExplosionEffectAttribute>(nullptr, explosion);
}

}  // namespace Implementations::Skills
