#pragma once

#include <string_view>

#include "Engine/Core/BasesOf.h"
#include "Engine/Core/Event.h"
#include "Engine/Scene/Component.h"

namespace Engine {

/// The base of every pointer target. The input layer finds the nearest one
/// above the UI raycast's first hit (or a scene object's) and calls the
/// pointer functions; the events go out only while the target is interactable
/// (its own flag and every canvas group above) and enabled. A pointer up comes
/// only after a press of this target, and a click only when the pointer goes
/// up where it went down. Content: "_isInteractable".
class Interactable : public Component {
 public:
  static constexpr std::string_view kTypeName = "Engine.Interactable, Engine";
  using RegisteredBases = BasesOf<Interactable, Component>;

  /// Own flag and canvas groups together.
  bool IsInteractable() const;
  void SetIsInteractable(bool interactable);
  /// True between a pointer down on this target and the following up.
  bool IsPressed() const { return _pressed; }
  /// True while a pointer is over this target.
  bool IsHovered() const { return _hovered; }

  void PointerDown();
  /// Raises the up event after a press, and the click when `overTarget`.
  void PointerUp(bool overTarget = true);
  void PointerEnter();
  void PointerExit();

  Event<> OnPointerDown;
  Event<> OnPointerUp;
  Event<> OnPointerClick;

  void OnDisable() override;
  void Serialize(JsonArchive& archive) override;

 protected:
  /// Called after the press state or the interactable flag changed.
  virtual void OnStateChanged() {}
  /// Called for a click that the target accepted.
  virtual void OnClicked() {}

 private:
  bool _isInteractable = true;
  bool _pressed = false;
  bool _hovered = false;
};

}  // namespace Engine
