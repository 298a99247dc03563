/*
 * Turns the down and up events of a pointer target into scale tweens on a transform. OnEnable
 * subscribes and records which target it used, and OnDisable unsubscribes from that recorded
 * target. Both events end in ScaleTo, which holds the latest tween and replaces it on the next
 * press or release.
 */
#include "UIHelpers/Specifics/PressedEffect.h"

#include "Engine/Content/ObjectReferences.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Engine/Tweens/Tweens.h"
#include "Engine/UI/Interactable.h"

namespace Implementations::UIHelpers {

void PressedEffect::SetTargets(Engine::ComponentHandle<Engine::Interactable> interactable,
                               Engine::ComponentHandle<Engine::Transform> scaled) {
  // On a live component the swap runs through a disable and an enable, so the old target loses its
  // subscriptions before the handles change. Otherwise the handles wait for OnEnable.
  const bool live = IsActiveAndEnabled();
  if (live) OnDisable();
  _interactable = interactable;
  _scaledTransform = scaled;
  if (live) OnEnable();
}

void PressedEffect::OnEnable() {
  Engine::Interactable* interactable = _interactable.Get();
  if (interactable == nullptr) return;
  _subscribed = _interactable;
  _downToken = interactable->OnPointerDown.Subscribe([this] { ScaleTo(_pressedScale); }, Liveness());
  _upToken = interactable->OnPointerUp.Subscribe([this] { ScaleTo(_defaultScale); }, Liveness());
}

void PressedEffect::OnDisable() {
  if (Engine::Interactable* interactable = _subscribed.Get()) {
    interactable->OnPointerDown.Unsubscribe(_downToken);
    interactable->OnPointerUp.Unsubscribe(_upToken);
  }
  _subscribed = {};
}

void PressedEffect::ScaleTo(glm::vec3 scale) {
  // Without the kill, a quick release would leave the press tween and the release tween writing
  // the same scale at once.
  if (_currentTween) _currentTween->Kill();
  Engine::Transform* target = _scaledTransform.Get();
  _currentTween = target != nullptr ? Engine::Tweens::Scale(*target, scale, _scalingDuration) : nullptr;
}

void PressedEffect::Serialize(Engine::JsonArchive& archive) {
  archive.Field("_interactable", _interactable);
  archive.Field("_scaledTransform", _scaledTransform);
  archive.Field("_scalingDuration", _scalingDuration);
  archive.Field("_defaultScale", _defaultScale);
  archive.Field("_pressedScale", _pressedScale);
}

}  // namespace Implementations::UIHelpers
