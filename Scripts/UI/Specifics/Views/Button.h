#pragma once

#include <string_view>

#include "Engine/Core/BasesOf.h"
#include "Engine/Core/Event.h"
#include "Engine/Scene/ObjectHandle.h"
#include "UI/Basics/ButtonState.h"
#include "UI/Specifics/UiElement.h"
#include "UIHelpers/Basics/ISelectable.h"

namespace Implementations::UI {

/// An element with a logical look state and a selected highlight. It has no
/// click event of its own: owners listen to the pointer events it inherits.
/// Each created instance starts in its default state; a pooled one keeps the
/// last state set. Content: the element's fields, "_defoultButtonState",
/// "_selectedStateObject", "_isSelected" (the initially selected one of its group).
class Button : public UiElement, public UIHelpers::ISelectable {
 public:
  static constexpr std::string_view kTypeName = "Implementations.UI.Button, Game";
  using RegisteredBases = Engine::BasesOf<Button, UiElement>;

  ButtonState GetButtonState() const { return _buttonState; }
  /// Stores the state and raises `OnButtonStateChanged`, also when it did not change.
  void SetState(ButtonState state);
  /// The authored flag; `Select` and `Deselect` never change it.
  bool IsSelected() const override { return _isSelected; }
  /// Shows the highlight (when there is one) and raises `OnSelected`.
  void Select() override;
  /// Hides the highlight (when there is one) and raises `OnDeselected`.
  void Deselect() override;

  void SetDefaultState(ButtonState state) { _defoultButtonState = state; }
  void SetSelectedStateObject(Engine::ObjectHandle object) { _selectedStateObject = object; }

  Engine::Event<> OnButtonStateChanged;

  void Awake() override;
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  ButtonState _defoultButtonState = ButtonState::Active;
  Engine::ObjectHandle _selectedStateObject;
  bool _isSelected = false;
  ButtonState _buttonState = ButtonState::Active;
};

}  // namespace Implementations::UI
