/*
 * Derives the control's look from its flags by precedence and announces it only when it changes.
 */
#include "Engine/UI/Selectable.h"

namespace Engine {

SelectionState Selectable::State() const {
  if (!IsInteractable()) return SelectionState::Disabled;
  if (IsPressed()) return SelectionState::Pressed;
  if (_selected) return SelectionState::Selected;
  if (IsHovered()) return SelectionState::Highlighted;
  return SelectionState::Normal;
}

void Selectable::SetSelectedState(bool selected) {
  _selected = selected;
  OnStateChanged();
}

void Selectable::OnStateChanged() {
  const SelectionState state = State();
  if (state == _lastState) return;
  // Stored before raising, so a listener that re-enters compares with the new state.
  _lastState = state;
  OnStateChangedTo.Raise(state);
}

}  // namespace Engine
