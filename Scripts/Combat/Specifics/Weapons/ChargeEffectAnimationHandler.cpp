/*
 * Ends a charge in step with an animation. Enabling subscribes to the animator and disabling
 * unsubscribes; in between, the event whose name equals `_eventId` leads to a target search, if
 * one is needed, and then to the removal of the charging markers. The search has to come first,
 * because the weapon may shoot once its marker is gone.
 */
#include "Combat/Specifics/Weapons/ChargeEffectAnimationHandler.h"

#include "Combat/Specifics/Attributes/DeviceAttribute.h"
#include "Combat/Specifics/Controllers/SimpleTargetController.h"
#include "Combat/Specifics/Devices/Device.h"
#include "Engine/Animation/AnimatorStateMachine.h"
#include "Engine/Content/ObjectReferences.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Fundamentals/Basics/IAttributable.h"
#include "Vocabulary/Attributes/CombatTargetAttribute.h"
#include "Vocabulary/Attributes/GameplayMarkers.h"
#include "Vocabulary/Tags/GameplayTags.h"

namespace Implementations::Combat {

using Gameplay::EffectsTag;
using Gameplay::VariablesTag;

// Leaves a running subscription alone: a new animator counts from the next OnEnable, while a new
// owner, controller or event name applies to the next event.
void ChargeEffectAnimationHandler::Configure(Engine::Component* owner, Engine::Animator* animator,
                                             Engine::Component* targetController, std::string eventId) {
  _attributable = Engine::ComponentHandle<Engine::Component>(owner);
  _animator = Engine::ComponentHandle<Engine::Animator>(animator);
  _combatTargetController = Engine::ComponentHandle<Engine::Component>(targetController);
  _eventId = std::move(eventId);
}

void ChargeEffectAnimationHandler::OnEnable() {
  Engine::Animator* animator = _animator.Get();
  if (animator == nullptr) return;
  // Kept apart from `_animator`, so that OnDisable unsubscribes from the animator that was really
  // subscribed to, even if Configure has replaced the other since.
  _subscribedAnimator = Engine::ComponentHandle<Engine::Animator>(animator);
  _animationEvents = animator->OnAnimationEvent.Subscribe(
      [this](const Engine::AnimationEventInfo& info) { HandleAnimationEvent(info.name); }, Liveness());
}

void ChargeEffectAnimationHandler::OnDisable() {
  // Done whether or not a subscription was made, since OnEnable can return early without an
  // animator.
  if (auto* owner = dynamic_cast<Fundamentals::IAttributable*>(_attributable.Get()))
    owner->RemoveAttribute<EffectsTag, AttackEffectAttribute>();
  if (Engine::Animator* animator = _subscribedAnimator.Get()) animator->OnAnimationEvent.Unsubscribe(_animationEvents);
  _subscribedAnimator = {};
  _animationEvents = {};
}

void ChargeEffectAnimationHandler::HandleAnimationEvent(const std::string& animEvent) {
  if (animEvent != _eventId) return;
  auto* owner = dynamic_cast<Fundamentals::IAttributable*>(_attributable.Get());
  if (owner == nullptr) return;
  const auto target = owner->GetAttribute<VariablesTag, CombatTargetAttribute>();
  if (!target || !target->HasTarget()) {
    // The outcome of the search is not checked: the markers below come off even when no target was
    // found or the controller is of another kind.
    if (auto* controller = dynamic_cast<SimpleTargetController*>(_combatTargetController.Get()))
      controller->FindTarget();
  }
  owner->RemoveAttribute<EffectsTag, ChargingEffectAttribute>();
  const auto slot = owner->GetAttribute<VariablesTag, DeviceAttribute>();
  // Without a device in the slot, only the owner's marker is removed.
  if (Device* device = slot ? slot->Value().Get() : nullptr) device->RemoveAttribute<EffectsTag, ChargingEffectAttribute>();
}

void ChargeEffectAnimationHandler::Serialize(Engine::JsonArchive& archive) {
  archive.Field("_attributable", _attributable);
  archive.Field("_animator", _animator);
  archive.Field("_combatTargetController", _combatTargetController);
  archive.Field("_eventId", _eventId);
}

}  // namespace Implementations::Combat
