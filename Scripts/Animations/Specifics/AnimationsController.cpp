/*
 * Forwards animation commands by name to one engine animator and passes its news back as events.
 * While enabled, state changes go from the animator to HandleStateChange, on to the behaviours
 * whose state name matches, and through their moments to this controller's own events, with the
 * layer dropped; clip events go straight to InvokeEvent. OnEnable builds these subscriptions, and
 * OnDisable removes them using the tokens and the animator handle kept for that. Commands to the
 * animator do nothing when its handle finds none.
 */
#include "Animations/Specifics/AnimationsController.h"

#include "Engine/Content/ObjectReferences.h"
#include "Engine/Serialization/JsonArchive.h"

namespace Implementations::Animations {

void AnimationsController::SetTrigger(const std::string& id) {
  if (Engine::Animator* animator = _animator.Get()) animator->SetTrigger(id);
}

void AnimationsController::ResetTrigger(const std::string& id) {
  if (Engine::Animator* animator = _animator.Get()) animator->ResetTrigger(id);
}

void AnimationsController::SetValue(const std::string& id, bool value) {
  if (Engine::Animator* animator = _animator.Get()) animator->SetBool(id, value);
}

void AnimationsController::SetValue(const std::string& id, int value) {
  if (Engine::Animator* animator = _animator.Get()) animator->SetInteger(id, value);
}

void AnimationsController::SetValue(const std::string& id, float value) {
  if (Engine::Animator* animator = _animator.Get()) animator->SetFloat(id, value);
}

void AnimationsController::SetLayer(const std::string& layer) {
  Engine::Animator* animator = _animator.Get();
  if (animator == nullptr) return;
  // Asks for full weight on the named layer and none on the others: with layers Base, Aim and
  // Hurt, "Aim" requests 0, 1, 0. A name that matches no layer requests 0 for all of them.
  for (int i = 0; i < animator->LayerCount(); ++i) animator->SetLayerWeight(i, animator->LayerName(i) == layer ? 1.0f : 0.0f);
}

void AnimationsController::Rebind() {
  if (Engine::Animator* animator = _animator.Get()) animator->Rebind();
}

void AnimationsController::UpdateAnimator(float seconds) {
  if (Engine::Animator* animator = _animator.Get()) animator->Advance(seconds);
}

void AnimationsController::InvokeEvent(const std::string& id) { OnAnimationEventInvoked.Raise(id); }

void AnimationsController::HandleStateChange(const Engine::AnimatorStateChange& change, bool entered) {
  // Behaviours call the query on later frames, when this controller may be gone, so it captures a
  // handle rather than `this`. Once the handle finds no animator it answers false, which ends the
  // wait.
  const Engine::ComponentHandle<Engine::Animator> animator = _subscribedTo;
  auto inTransition = [animator](int layer) {
    const Engine::Animator* running = animator.Get();
    return running != nullptr && running->IsInTransition(layer);
  };
  // A copy: a handler may change the relays.
  const std::vector<Relay> relays = _relays;
  for (const Relay& relay : relays) {
    // Several behaviours may watch the same state name; each match is told.
    if (relay.behaviour->State() != change.state) continue;
    if (entered)
      relay.behaviour->StateEntered(change.layer, inTransition);
    else
      relay.behaviour->StateExited(change.layer, inTransition);
  }
}

void AnimationsController::OnEnable() {
  Engine::Animator* animator = _animator.Get();
  // Nothing is subscribed without an animator; one assigned later is picked up only when OnEnable
  // runs again.
  if (animator == nullptr) return;
  for (const auto& behaviour : _behaviours) {
    // Null entries get no relay, so HandleStateChange and OnDisable can use each relay's behaviour
    // without a test.
    if (!behaviour) continue;
    Relay relay{.behaviour = behaviour};
    relay.startEnter = behaviour->OnAnimationStartEnter.Subscribe(
        [this](const std::string& id, int) { OnAnimationStartEnter.Raise(id); });
    relay.finishEnter = behaviour->OnAnimationFinishEnter.Subscribe(
        [this](const std::string& id, int) { OnAnimationFinishEnter.Raise(id); });
    relay.startExit = behaviour->OnAnimationStartExit.Subscribe(
        [this](const std::string& id, int) { OnAnimationStartExit.Raise(id); });
    relay.finishExit = behaviour->OnAnimationFinishExit.Subscribe(
        [this](const std::string& id, int) { OnAnimationFinishExit.Raise(id); });
    _relays.push_back(std::move(relay));
  }
  // The tokens below belong to this animator, so OnDisable must go back to it even if `_animator`
  // has changed by then.
  _subscribedTo = _animator;
  _entered = animator->OnStateEntered.Subscribe(
      [this](const Engine::AnimatorStateChange& change) { HandleStateChange(change, true); });
  _exited = animator->OnStateExited.Subscribe(
      [this](const Engine::AnimatorStateChange& change) { HandleStateChange(change, false); });
  _clipEvent = animator->OnAnimationEvent.Subscribe(
      [this](const Engine::AnimationEventInfo& event) { InvokeEvent(event.name); });
  // Comes after the subscriptions, so that any state entry raised by the rebind or the zero-length
  // step reaches the behaviours.
  animator->Rebind();
  animator->Advance(0.0f);
}

void AnimationsController::OnDisable() {
  // The behaviours' handlers capture `this`, so they are removed whether or not the animator still
  // exists. A finish moment still pending in a behaviour then no longer reaches this controller's
  // events.
  for (Relay& relay : _relays) {
    relay.behaviour->OnAnimationStartEnter.Unsubscribe(relay.startEnter);
    relay.behaviour->OnAnimationFinishEnter.Unsubscribe(relay.finishEnter);
    relay.behaviour->OnAnimationStartExit.Unsubscribe(relay.startExit);
    relay.behaviour->OnAnimationFinishExit.Unsubscribe(relay.finishExit);
  }
  _relays.clear();
  if (Engine::Animator* animator = _subscribedTo.Get()) {
    animator->OnStateEntered.Unsubscribe(_entered);
    animator->OnStateExited.Unsubscribe(_exited);
    animator->OnAnimationEvent.Unsubscribe(_clipEvent);
  }
  _subscribedTo = {};
}

// Touches the authored fields alone: relays already built keep their behaviours until the
// controller is disabled and enabled again.
void AnimationsController::Serialize(Engine::JsonArchive& archive) {
  archive.Field("_animator", _animator);
  archive.Field("_behaviours", _behaviours);
}

}  // namespace Implementations::Animations
