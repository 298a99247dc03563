/*
 * Loops a wait, a growth and a shrink on a transform. Enabling subscribes to the interactable and
 * starts the loop; a press then goes to `StopEffect` and a release to `StartEffect`. Disabling
 * undoes the subscriptions before it stops the loop.
 */
#include "UI/Specifics/Effects/PulsatingEffect.h"

#include "Engine/Content/ObjectReferences.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Engine/Tweens/Tweens.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Interactable.h"

namespace Implementations::UI {

void PulsatingEffect::SetTargets(Engine::ComponentHandle<Engine::Interactable> interactable,
                                 Engine::ComponentHandle<Engine::Transform> scaled) {
  _interactable = interactable;
  _scaledTransform = scaled;
}

bool PulsatingEffect::IsPulsing() const { return _pulse && _pulse->IsActive(); }

void PulsatingEffect::StartEffect() {
  // Two live sequences would both write the scale, so the old one is killed first.
  if (IsPulsing()) _pulse->Kill();
  Engine::Transform* target = _scaledTransform.Get();
  if (target == nullptr) return;
  _pulse = Engine::Tweens::CreateSequence();
  // The wait comes first, so a restart does not grow the target at once. By default the scale
  // peaks at 1.2 after 2.5 s and is back at 1 after 3 s.
  _pulse->AppendInterval(_interval);
  _pulse->Append(Engine::Tweens::Scale(*target, glm::vec3(_scaleFactor), _duration));
  std::shared_ptr<Engine::Tween> shrink = Engine::Tweens::Scale(*target, glm::vec3(1.0f), _duration);
  shrink->SetEase(Engine::Ease::InQuad);
  _pulse->Append(shrink);
  _pulse->SetLoops(-1);
}

void PulsatingEffect::StopEffect() {
  // Without a running pulse the scale is left untouched.
  if (!IsPulsing()) return;
  _pulse->Kill();
  // A killed sequence leaves the scale where it was, so it is reset here.
  if (Engine::Transform* target = _scaledTransform.Get()) Engine::RectTransform::SetLocalScaleOf(*target, glm::vec3(1.0f));
}

void PulsatingEffect::OnEnable() {
  if (Engine::Interactable* interactable = _interactable.Get()) {
    // Keeps the interactable that the tokens belong to, so `SetTargets` can change `_interactable`
    // while enabled and `OnDisable` still unsubscribes from the right one.
    _subscribed = _interactable;
    _downToken = interactable->OnPointerDown.Subscribe([this] { StopEffect(); }, Liveness());
    _upToken = interactable->OnPointerUp.Subscribe([this] { StartEffect(); }, Liveness());
  }
  // The pulse also runs without an interactable; only the reaction to presses is missing then.
  StartEffect();
}

void PulsatingEffect::OnDisable() {
  if (Engine::Interactable* interactable = _subscribed.Get()) {
    interactable->OnPointerDown.Unsubscribe(_downToken);
    interactable->OnPointerUp.Unsubscribe(_upToken);
  }
  // Emptied so that another disable does not use the old tokens again.
  _subscribed = {};
  StopEffect();
}

void PulsatingEffect::Serialize(Engine::JsonArchive& archive) {
  archive.Field("_interactable", _interactable);
  archive.Field("_scaledTransform", _scaledTransform);
  archive.Field("_scaleFactor", _scaleFactor);
  archive.Field("_duration", _duration);
  archive.Field("_interval", _interval);
}

}  // namespace Implementations::UI
