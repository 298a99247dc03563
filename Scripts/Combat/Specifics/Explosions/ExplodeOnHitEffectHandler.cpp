/*
 * Listens to a damage provider while enabled and turns one of its hits into an explosion request
 * on the container. OnEnable subscribes and remembers the provider, HandleDamageProvided decides
 * whether a hit counts, and Unsubscribe ends the listening after the first accepted hit or on
 * disabling. A hit that arrives without the required marker keeps the subscription, so a later one
 * can still count.
 */
#include "Combat/Specifics/Explosions/ExplodeOnHitEffectHandler.h"

#include "Combat/Specifics/Explosions/Detail/ExplosionCentre.h"
#include "Engine/Content/ObjectReferences.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Vocabulary/Attributes/CharacteristicMarkers.h"
#include "Vocabulary/Interfaces/IDamageProvider.h"
#include "Vocabulary/Tags/GameplayTags.h"

namespace Implementations::Combat {

using Gameplay::EffectsTag;

Fundamentals::IAttributable* ExplodeOnHitEffectHandler::Container() const {
  // A container that was set but is no IAttributable gives null; the search on the own object
  // happens only when the handle is not valid.
  if (_attributable.IsValid()) return dynamic_cast<Fundamentals::IAttributable*>(_attributable.Get());
  return GetGameObject().GetComponent<Fundamentals::IAttributable>();
}

void ExplodeOnHitEffectHandler::OnEnable() {
  auto* provider = dynamic_cast<IDamageProvider*>(_damageProvider.Get());
  if (provider == nullptr) return;
  // Held apart from _damageProvider, so that calling SetDamageProvider while enabled cannot make
  // Unsubscribe use the token on the wrong provider.
  _subscribedTo = _damageProvider;
  _token = provider->OnDamageProvided().Subscribe(
      [this](const std::shared_ptr<AttackData>& attackData) { HandleDamageProvided(attackData); });
}

void ExplodeOnHitEffectHandler::OnDisable() {
  if (Fundamentals::IAttributable* container = Container())
    container->RemoveAttribute<EffectsTag, Equipments::ExplodeOnHitAttribute>();
  Unsubscribe();
}

void ExplodeOnHitEffectHandler::Unsubscribe() {
  if (auto* provider = dynamic_cast<IDamageProvider*>(_subscribedTo.Get())) provider->OnDamageProvided().Unsubscribe(_token);
  // Cleared so that OnDisable after an accepted hit finds nothing left to unsubscribe.
  _subscribedTo = {};
  _token = {};
}

void ExplodeOnHitEffectHandler::HandleDamageProvided(const std::shared_ptr<AttackData>&) {
  Fundamentals::IAttributable* container = Container();
  if (container == nullptr) return;
  if (_requiredAttribute && !container->ContainAttribute<EffectsTag, Equipments::ExplodeOnHitAttribute>()) return;
  // Done before the request, since the blast may deal its damage through this same provider and
  // would otherwise call back in here.
  Unsubscribe();  // one explosion per enabled period
  Detail::RequestExplosion(*container, _explosionTransform.Get(), GetGameObject());
  container->RemoveAttribute<EffectsTag, Equipments::ExplodeOnHitAttribute>();
}

void ExplodeOnHitEffectHandler::Serialize(Engine::JsonArchive& archive) {
  archive.Field("_attributable", _attributable);
  archive.Field("_damageProvider", _damageProvider);
  archive.Field("_explosionTransform", _explosionTransform);
  archive.Field("_requiredAttribute", _requiredAttribute);
}

}  // namespace Implementations::Combat
