/*
 * Turns pointer calls into press, hover, hold and click state and raises the matching events. Each
 * handler first checks Accepts, then updates the state, and only then notifies, so listeners see
 * the new state. Update times the press and triggers the hold; PointerUp ends the press and may
 * lead to PointerClick. A press also subscribes to the target's own exit event, which releases it
 * when the pointer leaves.
 */
#include "Engine/UI/Interactable.h"

#include <glm/geometric.hpp>

#include "Engine/Serialization/JsonArchive.h"
#include "Engine/Time/Time.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/UiRevision.h"

namespace Engine {

bool Interactable::IsInteractable() const {
  return _isInteractable && CanvasGroup::EffectiveInteractable(GetGameObject());
}

void Interactable::SetIsInteractable(bool interactable) {
  const bool changed = _isInteractable != interactable;
  _isInteractable = interactable;
  if (changed) OnStateChanged();
  OnInteractionAvailabilityChanged.Raise(interactable);
}

void Interactable::SetClickThresholds(float offsetPixels, float seconds) {
  _clickThresholdOffset = offsetPixels;
  _clickThresholdTime = seconds;
}

void Interactable::PointerEnter(const InputData& data) {
  _inputData = data;
  if (!Accepts()) return;
  _isMove = true;
  OnStateChanged();
  OnPointerEnter.Raise();
}

void Interactable::PointerMove(const InputData& data) {
  if (!Accepts() || !_isMove) return;
  _inputData = data;
  OnPointerMove.Raise();
}

void Interactable::PointerExit(const InputData& data) {
  if (!Accepts()) return;
  _inputData = data;
  _isMove = false;
  OnStateChanged();
  OnPointerExit.Raise();
}

void Interactable::PointerDown(const InputData& data) {
  if (!Accepts()) return;
  _inputData = data;
  _pressTime = 0.0;
  _isPress = true;
  _isDrag = true;
  OnStateChanged();
  OnPointerDown.Raise();
  // Subscribed after the press's own handlers, so they see the exit before the release.
  if (!_exitRelease) _exitRelease = OnPointerExit.Subscribe([this] { ReleaseOnExit(); }, Liveness());
}

// The subscription outlives a release over the target, and the PointerUp here then does nothing
// because no press is left. Clearing the token lets the next press subscribe again.
void Interactable::ReleaseOnExit() {
  OnPointerExit.Unsubscribe(_exitRelease);
  _exitRelease = {};
  // A copy is passed because handlers run by PointerUp may overwrite _inputData before the click
  // is decided.
  PointerUp(InputData(_inputData), false);
}

void Interactable::PointerDrag(const InputData& data) {
  if (!Accepts() || !_isDrag) return;
  _inputData = data;
  OnPointerDrag.Raise();
}

void Interactable::PointerHold(const InputData& data) {
  if (!Accepts()) return;
  _inputData = data;
  _isHold = true;
  OnPointerHold.Raise();
}

void Interactable::PointerUp(const InputData& data, bool isOverlapped) {
  if (!Accepts() || !_isPress) return;
  _inputData = data;
  // Saved before the reset below, since the click test comes after it.
  const double pressTime = _pressTime;
  _isPress = false;
  _isHold = false;
  _isDrag = false;
  _pressTime = 0.0;
  OnStateChanged();
  OnPointerUp.Raise();
  // With the default thresholds, a 0.3 s press released off the target clicks at 3 pixels from its
  // start but not at 20; a 0.6 s press does not click at all. PointerClick checks Accepts again,
  // so an up handler that disables the target also stops the click.
  if (pressTime <= _clickThresholdTime && (isOverlapped || glm::length(data.AbsoluteDelta()) <= _clickThresholdOffset))
    PointerClick(data);
}

void Interactable::PointerClick(const InputData& data) {
  if (!Accepts()) return;
  _inputData = data;
  OnClicked();
  OnPointerClick.Raise();
}

void Interactable::Update() {
  // Idle targets (nearly all) skip the walk over the canvas groups.
  if (!_isPress || !IsInteractable()) return;
  _pressTime += Time::UnscaledDeltaTime();
  // PointerHold sets _isHold, which limits the hold to one per press.
  if (!_isHold && _pressTime >= _holdThresholdTime) PointerHold(_inputData);
}

void Interactable::OnDisable() {
  // A disabled target ends its press without a click and forgets the pointer.
  const bool wasPressed = _isPress;
  // Cleared directly because PointerUp ignores calls on a disabled target; OnPointerUp is
  // therefore not raised.
  _isPress = _isHold = _isDrag = _isMove = false;
  _pressTime = 0.0;
  if (_exitRelease) OnPointerExit.Unsubscribe(_exitRelease);
  _exitRelease = {};
  if (wasPressed) OnStateChanged();
}

void Interactable::Serialize(JsonArchive& archive) {
  UiRevision::Bump();
  archive.Field("_isInteractable", _isInteractable);
  archive.Field("_clickThresholdOffset", _clickThresholdOffset);
  archive.Field("_clickThresholdTime", _clickThresholdTime);
  archive.Field("_holdThresholdTime", _holdThresholdTime);
}

}  // namespace Engine
