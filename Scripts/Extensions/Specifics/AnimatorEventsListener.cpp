/*
 * Relays clip events from the animator on the same object to this component's own two events.
 * Enabling looks the animator up and subscribes a filter on the event name. Disabling undoes that
 * through the stored handle and token, then clears both for the next enable.
 */
#include "Extensions/Specifics/AnimatorEventsListener.h"

#include "Engine/Core/Log.h"
#include "Engine/Scene/GameObject.h"

namespace Implementations::Extensions {

void AnimatorEventsListener::ReceiveEvent(const Engine::AnimationEventInfo& animEvent) {
  OnEvent.Raise(animEvent);
  OnEventReceived.Raise(animEvent.stringParameter);
}

void AnimatorEventsListener::OnEnable() {
  Engine::Animator* animator = GetComponent<Engine::Animator>();
  if (animator == nullptr) {
    Engine::Log::Warning("AnimatorEventsListener on '{}' finds no Animator on its object: add one before it",
                         GetGameObject().Name());
    return;
  }
  _animator = Engine::ComponentHandle<Engine::Animator>(animator);
  _subscription = animator->OnAnimationEvent.Subscribe(
      [this](const Engine::AnimationEventInfo& animEvent) {
        if (animEvent.name == kEventName) ReceiveEvent(animEvent);
      },
      Liveness());
}

void AnimatorEventsListener::OnDisable() {
  // The handle is resolved again because the animator may already be gone by now.
  if (Engine::Animator* animator = _animator.Get()) animator->OnAnimationEvent.Unsubscribe(_subscription);
  _animator = {};
  _subscription = {};
}

}  // namespace Implementations::Extensions
