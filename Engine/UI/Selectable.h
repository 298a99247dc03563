#pragma once

#include <string_view>

#include "Engine/UI/Interactable.h"

#include "Engine/Core/Registered.h"

namespace Engine {

/// The look a selectable shows.
enum class SelectionState { Normal = 0, Highlighted = 1, Pressed = 2, Selected = 3, Disabled = 4 };

/// A control with visual states: disabled when not interactable, else pressed
/// while held, selected while chosen, highlighted while hovered, else normal.
/// `OnStateChangedTo` tells the looks (and the window's drawing) about each change.
class Selectable : public Engine::Registered<Selectable, Interactable> {
 public:
  static constexpr std::string_view kTypeName = "Engine.Selectable, Engine";

  SelectionState State() const;
  bool IsSelectedState() const { return _selected; }
  /// Marks the control as the chosen one (or not).
  void SetSelectedState(bool selected);

  Event<SelectionState> OnStateChangedTo;

 protected:
  void OnStateChanged() override;

 private:
  bool _selected = false;
  SelectionState _lastState = SelectionState::Normal;
};

}  // namespace Engine
