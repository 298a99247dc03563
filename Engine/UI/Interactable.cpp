#include "Engine/UI/Interactable.h"

#include "Engine/Serialization/JsonArchive.h"
#include "Engine/UI/CanvasGroup.h"

namespace Engine {

bool Interactable::IsInteractable() const {
  return _isInteractable && CanvasGroup::EffectiveInteractable(GetGameObject());
}

void Interactable::SetIsInteractable(bool interactable) {
  if (_isInteractable == interactable) return;
  _isInteractable = interactable;
  if (!interactable) _pressed = false;
  OnStateChanged();
}

void Interactable::PointerDown() {
  if (!IsActiveAndEnabled() || !IsInteractable()) return;
  _pressed = true;
  OnStateChanged();
  OnPointerDown.Raise();
}

void Interactable::PointerUp(bool overTarget) {
  if (!_pressed) return;
  _pressed = false;
  OnStateChanged();
  if (!IsActiveAndEnabled() || !IsInteractable()) return;
  OnPointerUp.Raise();
  if (overTarget && IsActiveAndEnabled() && IsInteractable()) {
    OnClicked();
    OnPointerClick.Raise();
  }
}

void Interactable::PointerEnter() {
  _hovered = true;
  OnStateChanged();
}

void Interactable::PointerExit() {
  _hovered = false;
  OnStateChanged();
}

void Interactable::OnDisable() {
  _pressed = false;
  _hovered = false;
}

void Interactable::Serialize(JsonArchive& archive) { archive.Field("_isInteractable", _isInteractable); }

}  // namespace Engine
