/*
 * Carries out a close attack in two stages that are joined by an animation. Adding the attack
 * marker stores the unit's target and sets the animator trigger; the animation event raised later
 * deals the damage to the stored target and reports it on the bus. `_target` is the state both
 * stages share, and the event subscription lasts from enable to disable.
 */
#include "Combat/Specifics/Attacks/UnitAutohitAttackAttributeHandler.h"

#include "Combat/Specifics/Targets/CombatTarget.h"
#include "Engine/Content/ObjectReferences.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Events/Specifics/GameEvents.h"
#include "Vocabulary/Attributes/CombatTargetAttribute.h"
#include "Vocabulary/Attributes/DeathAttribute.h"
#include "Vocabulary/Attributes/GameplayMarkers.h"
#include "Vocabulary/Interfaces/IDamageProvider.h"
#include "Vocabulary/Interfaces/IDamageReceiver.h"
#include "Vocabulary/Tags/GameplayTags.h"

namespace Implementations::Combat {

using Gameplay::EffectsTag;
using Gameplay::VariablesTag;

void UnitAutohitAttackAttributeHandler::OnEnable() {
  AttributeHandler::OnEnable();
  // A template that names no animator means the one on the unit's own object.
  Engine::Animator* animator = _animator.Get();
  // The fallback is kept in a local and not written to `_animator`, so it is looked up afresh at
  // the next enable and never serialized as a reference.
  if (animator == nullptr) animator = GetGameObject().GetComponent<Engine::Animator>();
  if (animator != nullptr) {
    // Remembers the animator really subscribed to, which may be the fallback or differ from a
    // later `SetAnimator`, so that `OnDisable` unsubscribes from the right one.
    _subscribedAnimator = Engine::ComponentHandle<Engine::Animator>(animator);
    _animationEvents = animator->OnAnimationEvent.Subscribe(
        [this](const Engine::AnimationEventInfo& info) { HandleAnimationEvent(info); });
  }
}

void UnitAutohitAttackAttributeHandler::OnDisable() {
  AttributeHandler::OnDisable();
  if (Fundamentals::IAttributable* unit = GetAttributable()) unit->RemoveAttribute<EffectsTag, AttackEffectAttribute>();
  if (Engine::Animator* animator = _subscribedAnimator.Get()) animator->OnAnimationEvent.Unsubscribe(_animationEvents);
  _subscribedAnimator = {};
  _animationEvents = {};
  // Without this, an event after the next enable could still hit the target of an attack that was
  // broken off.
  _target = {};
}

void UnitAutohitAttackAttributeHandler::HandleAttributeAdding(
    const std::shared_ptr<Fundamentals::ITag>& tag, const std::shared_ptr<Fundamentals::IAttribute>& attribute) {
  AttributeHandler::HandleAttributeAdding(tag, attribute);
  if (!tag || tag->Id() != Fundamentals::TagOf<EffectsTag>()) return;
  if (!attribute || !Fundamentals::IsInstance<AttackEffectAttribute>(*attribute)) return;
  // Cleared first, so an attack begun without a valid target cannot hit the previous one.
  _target = {};
  if (Fundamentals::IAttributable* unit = GetAttributable()) {
    const auto target = unit->GetAttribute<VariablesTag, CombatTargetAttribute>();
    // A value that is not a `CombatTarget` leaves `_target` empty. The trigger below is set all
    // the same, so the attack animation is requested but its event hits nothing.
    if (target && dynamic_cast<CombatTarget*>(target->Value().Get()) != nullptr) _target = target->Value();
  }
  if (Engine::Animator* animator = _subscribedAnimator.Get()) animator->SetTrigger(_triggerId);
}

void UnitAutohitAttackAttributeHandler::HandleAnimationEvent(const Engine::AnimationEventInfo& info) {
  if (info.name != _eventId) return;
  // The handle is resolved at the moment of the hit, as the target may have gone since the attack
  // began. It is not cleared afterwards, so a clip that raises the event twice strikes the same
  // target twice.
  auto* target = dynamic_cast<CombatTarget*>(_target.Get());
  if (target == nullptr) return;
  const Fundamentals::IAttributable* container = target->Attributable();
  // A target without an attribute container cannot be marked dead, so it passes this check.
  if (container != nullptr && container->ContainAttribute<EffectsTag, DeathAttribute>()) return;
  auto* receiver = dynamic_cast<IDamageReceiver*>(target->DamageReceiver());
  auto* provider = dynamic_cast<IDamageProvider*>(_damageProvider.Get());
  if (receiver == nullptr || provider == nullptr) return;
  provider->TryProvideDamage(*receiver, 1.0f);
  // The bus is needed only for the announcement; without one the damage has already been provided.
  if (_eventsManager == nullptr) return;
  Events::MeleeStrikeEvent strike;
  // The attacker's name stays at its default if the unit is not a scene component.
  if (const auto* attacker = dynamic_cast<const Engine::Component*>(GetAttributable()))
    strike.Attacker = attacker->GetGameObject().Name();
  strike.Target = target->GetGameObject().Name();
  _eventsManager->Fire(strike);
}

void UnitAutohitAttackAttributeHandler::Serialize(Engine::JsonArchive& archive) {
  AttributeHandler::Serialize(archive);
  archive.Field("_animator", _animator);
  archive.Field("_damageProvider", _damageProvider);
  archive.Field("_eventId", _eventId);
  archive.Field("_triggerId", _triggerId);
}

}  // namespace Implementations::Combat
