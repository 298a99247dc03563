/*
 * Keeps a button's look state and its selection highlight, and tells listeners about changes to
 * either.
 */
#include "UI/Specifics/Views/Button.h"

#include "Engine/Content/ObjectReferences.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Serialization/JsonArchive.h"

namespace Implementations::UI {

void Button::Awake() {
  UiElement::Awake();
  // Assigned directly, so no state event is raised here, and a state set before Awake is replaced
  // by the default.
  _buttonState = _defoultButtonState;
}

void Button::SetState(ButtonState state) {
  _buttonState = state;
  OnButtonStateChanged.Raise();
}

void Button::Select() {
  if (Engine::GameObject* highlight = _selectedStateObject.Get()) highlight->SetActive(true);
  // Raised after the highlight has changed, so listeners find the new look in place.
  OnSelected.Raise(*this);
}

void Button::Deselect() {
  if (Engine::GameObject* highlight = _selectedStateObject.Get()) highlight->SetActive(false);
  OnDeselected.Raise(*this);
}

void Button::Serialize(Engine::JsonArchive& archive) {
  UiElement::Serialize(archive);
  archive.Field("_defoultButtonState", _defoultButtonState);
  archive.Field("_selectedStateObject", _selectedStateObject);
  archive.Field("_isSelected", _isSelected);
}

}  // namespace Implementations::UI
