/*
 * Builds a looping tween sequence that moves a rectangle away from a remembered rest position, in
 * one of two step orders chosen by `_pointing`. Enabling subscribes to the control's pointer
 * events and starts a run; a press stops it, a release builds a new sequence, and disabling
 * unsubscribes and stops. `_restPosition` must be read, in Awake or SetTargets, before a start,
 * since the target positions are computed from it.
 */
#include "UI/Specifics/Effects/SlideEffect.h"

#include "Engine/Content/ObjectReferences.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Engine/Tweens/Tweens.h"
#include "Engine/UI/Interactable.h"
#include "Engine/UI/RectTransform.h"

namespace Implementations::UI {

void SlideEffect::SetTargets(Engine::ComponentHandle<Engine::Interactable> interactable,
                             Engine::ComponentHandle<Engine::RectTransform> slided) {
  _interactable = interactable;
  _slidedTransform = slided;
  if (Engine::RectTransform* rect = slided.Get()) _restPosition = rect->AnchoredPosition();
}

void SlideEffect::Awake() {
  if (Engine::RectTransform* rect = _slidedTransform.Get()) _restPosition = rect->AnchoredPosition();
}

void SlideEffect::StartEffect() {
  Engine::RectTransform* rect = _slidedTransform.Get();
  if (rect == nullptr) return;
  _sequence = Engine::Tweens::CreateSequence();
  if (_pointing) {
    _sequence->AppendInterval(_interval);
    // With a rest x of 100 and a distance of 25, this moves to x 75 and the next tween returns to
    // 100.
    auto out = Engine::Tweens::AnchorMove(*rect, {_restPosition.x - _slideDistance, _restPosition.y}, _duration);
    out->SetEase(Engine::Ease::InOutSine);
    _sequence->Append(out);
    auto back = Engine::Tweens::AnchorMove(*rect, _restPosition, _duration);
    back->SetEase(Engine::Ease::InOutSine);
    _sequence->Append(back);
  } else {
    // The callback gets copies and a handle instead of `this`; it looks the rectangle up again in
    // each cycle and does nothing once it is gone.
    const glm::vec2 rest = _restPosition;
    const Engine::ComponentHandle<Engine::RectTransform> handle = _slidedTransform;
    // Each cycle starts again from the rest place.
    _sequence->AppendCallback([handle, rest] {
      if (Engine::RectTransform* target = handle.Get()) target->SetAnchoredPosition(rest);
    });
    auto out = Engine::Tweens::AnchorMove(*rect, {_restPosition.x + _slideDistance, _restPosition.y}, _duration);
    out->SetEase(Engine::Ease::Linear);
    _sequence->Append(out);
    _sequence->AppendInterval(_interval);
  }
  _sequence->SetLoops(-1);
}

void SlideEffect::StopEffect() {
  // With no active sequence the rectangle is left where it is.
  if (!_sequence || !_sequence->IsActive()) return;
  _sequence->Kill();
  if (Engine::RectTransform* rect = _slidedTransform.Get()) rect->SetAnchoredPosition(_restPosition);
}

void SlideEffect::OnEnable() {
  if (Engine::Interactable* interactable = _interactable.Get()) {
    // Remembers the control actually subscribed to, so that OnDisable unsubscribes from it even if
    // SetTargets has changed `_interactable` since.
    _subscribed = _interactable;
    _downToken = interactable->OnPointerDown.Subscribe([this] { StopEffect(); }, Liveness());
    _upToken = interactable->OnPointerUp.Subscribe([this] { StartEffect(); }, Liveness());
  }
  StartEffect();
}

void SlideEffect::OnDisable() {
  if (Engine::Interactable* interactable = _subscribed.Get()) {
    interactable->OnPointerDown.Unsubscribe(_downToken);
    interactable->OnPointerUp.Unsubscribe(_upToken);
  }
  _subscribed = {};
  StopEffect();
}

void SlideEffect::Serialize(Engine::JsonArchive& archive) {
  archive.Field("_interactable", _interactable);
  archive.Field("_slidedTransform", _slidedTransform);
  archive.Field("_slideDistance", _slideDistance);
  archive.Field("_duration", _duration);
  archive.Field("_interval", _interval);
}

}  // namespace Implementations::UI
