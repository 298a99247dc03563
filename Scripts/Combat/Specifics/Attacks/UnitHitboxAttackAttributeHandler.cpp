/*
 * Turns an attack marker into a short contact window. The marker sets the animator trigger, the
 * matching animation event starts `Pulse`, and `Pulse` holds the hitbox object active until the
 * next frame before it clears the marker. The task runs on by itself, so `_lifetime` ties it to
 * the enabled period: it begins before the subscription and ends in `OnDisable`.
 */
#include "Combat/Specifics/Attacks/UnitHitboxAttackAttributeHandler.h"

#include "Engine/Content/ObjectReferences.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Engine/Tasks/OperationCanceled.h"
#include "Engine/Tasks/Waits.h"
#include "Vocabulary/Attributes/GameplayMarkers.h"
#include "Vocabulary/Tags/GameplayTags.h"

namespace Implementations::Combat {

using Gameplay::EffectsTag;

void UnitHitboxAttackAttributeHandler::OnEnable() {
  // Opened before anything can start a pulse, because `Pulse` takes its token from here.
  _lifetime.Begin();
  AttributeHandler::OnEnable();
  if (Engine::Animator* animator = _animator.Get()) {
    _subscribedAnimator = _animator;
    _animationEvents = animator->OnAnimationEvent.Subscribe([this](const Engine::AnimationEventInfo& info) {
      // With `_eventId` "Attack", an event "Footstep" is ignored; with an empty id both would
      // start a pulse. `Forget` lets the task run without anyone awaiting it.
      if (_eventId.empty() || info.name == _eventId) Pulse().Forget();
    });
  }
}

void UnitHitboxAttackAttributeHandler::OnDisable() {
  AttributeHandler::OnDisable();
  // Cancels a waiting pulse, which then returns early; the lines below do the clean-up it would
  // have done.
  _lifetime.End();
  if (Fundamentals::IAttributable* unit = GetAttributable()) unit->RemoveAttribute<EffectsTag, AttackEffectAttribute>();
  if (Engine::GameObject* hitbox = _hitbox.Get()) hitbox->SetActive(false);
  if (Engine::Animator* animator = _subscribedAnimator.Get()) animator->OnAnimationEvent.Unsubscribe(_animationEvents);
  _subscribedAnimator = {};
  _animationEvents = {};
}

void UnitHitboxAttackAttributeHandler::Serialize(Engine::JsonArchive& archive) {
  AttributeHandler::Serialize(archive);
  archive.Field("_animator", _animator);
  archive.Field("_hitbox", _hitbox);
  archive.Field("_eventId", _eventId);
}

void UnitHitboxAttackAttributeHandler::HandleAttributeAdding(
    const std::shared_ptr<Fundamentals::ITag>& tag, const std::shared_ptr<Fundamentals::IAttribute>& attribute) {
  AttributeHandler::HandleAttributeAdding(tag, attribute);
  if (!tag || tag->Id() != Fundamentals::TagOf<EffectsTag>()) return;
  if (!attribute || !Fundamentals::IsInstance<AttackEffectAttribute>(*attribute)) return;
  if (Engine::Animator* animator = _animator.Get()) animator->SetTrigger("Attack");
}

Engine::Task<> UnitHitboxAttackAttributeHandler::Pulse() {
  if (Engine::GameObject* hitbox = _hitbox.Get()) hitbox->SetActive(true);
  try {
    // Keeps the hitbox active across a frame. Without the wait it would go on and off within the
    // same call.
    co_await Engine::NextFrame(Engine::FramePhase::Update, _lifetime.Token());
  } catch (const Engine::OperationCanceled&) {
    co_return;  // disabled: the hitbox and the marker went with it
  }
  // The handles are resolved again after the wait, since the hitbox or the unit may have gone in
  // the meantime.
  if (Engine::GameObject* hitbox = _hitbox.Get()) hitbox->SetActive(false);
  // The marker is removed only after the hitbox is off, so it covers the whole contact window.
  if (Fundamentals::IAttributable* unit = GetAttributable()) unit->RemoveAttribute<EffectsTag, AttackEffectAttribute>();
}

}  // namespace Implementations::Combat
