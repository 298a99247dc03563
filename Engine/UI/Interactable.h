#pragma once

#include <string_view>

#include "Engine/Core/Event.h"
#include "Engine/Core/Registered.h"
#include "Engine/Scene/Component.h"
#include "Engine/UI/InputData.h"

namespace Engine {

/// The base of every pointer target. The pointer input finds the nearest one
/// above the UI raycast's first hit (or on a scene object's collider) and calls
/// enter, exit, down, drag and up; the target keeps the press state, times the
/// press on unscaled time (so holds work while the game is paused), raises the
/// hold once a press lasts `_holdThresholdTime`, and decides the click at the
/// release: a press of at most `_clickThresholdTime` released over the target,
/// or anywhere within `_clickThresholdOffset` pixels of where the touch began.
/// A finger that slides off a pressed target releases it at once, not over it.
/// Nothing is raised while the target is not interactable (its own flag, the
/// canvas groups above) or not enabled. Content: "_isInteractable",
/// "_clickThresholdOffset" (pixels), "_clickThresholdTime", "_holdThresholdTime" (seconds).
class Interactable : public Engine::Registered<Interactable, Component> {
 public:
  static constexpr std::string_view kTypeName = "Engine.Interactable, Engine";

  /// Own flag and canvas groups together.
  bool IsInteractable() const;
  /// Sets the own flag and raises `OnInteractionAvailabilityChanged`, also when it does not change.
  /// A press in progress is frozen, not ended: its timer stops and its release is ignored.
  void SetIsInteractable(bool interactable);
  /// True between a pointer down on this target and the following up.
  bool IsPressed() const { return _isPress; }
  /// True while a pointer is over this target.
  bool IsHovered() const { return _isMove; }
  /// The data of the last pointer call received.
  const InputData& LastInputData() const { return _inputData; }
  /// Seconds of unscaled time since the press began; 0 when not pressed.
  float PressTime() const { return static_cast<float>(_pressTime); }

  void SetClickThresholds(float offsetPixels, float seconds);
  void SetHoldThreshold(float seconds) { _holdThresholdTime = seconds; }

  /// The pointer entered the target; the data is kept even when not interactable.
  virtual void PointerEnter(const InputData& data);
  /// Raises `OnPointerMove` while the pointer is over the target; the input layer never calls it.
  virtual void PointerMove(const InputData& data);
  virtual void PointerExit(const InputData& data);
  /// Starts a press and arms the release on the next exit.
  virtual void PointerDown(const InputData& data);
  /// Raises `OnPointerDrag` during a press, wherever the pointer is.
  virtual void PointerDrag(const InputData& data);
  /// Called by the target itself when the press has lasted the hold threshold.
  virtual void PointerHold(const InputData& data);
  /// Ends a press (nothing without one) and decides the click.
  virtual void PointerUp(const InputData& data, bool isOverlapped);
  virtual void PointerClick(const InputData& data);

  /// A press without pointer data, for code and tests.
  void PointerDown() { PointerDown(InputData{}); }
  /// A release with the last pointer data received.
  void PointerUp(bool overTarget = true) { PointerUp(InputData(_inputData), overTarget); }

  Event<> OnPointerEnter;
  Event<> OnPointerMove;
  Event<> OnPointerExit;
  Event<> OnPointerDown;
  Event<> OnPointerDrag;
  Event<> OnPointerHold;
  Event<> OnPointerUp;
  Event<> OnPointerClick;
  Event<bool> OnInteractionAvailabilityChanged;

  /// Times the press; a subclass that has its own step and calls no base raises no hold.
  void Update() override;
  void OnDisable() override;
  void Serialize(JsonArchive& archive) override;

 protected:
  /// Called after the press state or the interactable flag changed.
  virtual void OnStateChanged() {}
  /// Called for a click that the target accepted, before `OnPointerClick`.
  virtual void OnClicked() {}
  /// True when the pointer calls take effect: enabled and interactable.
  bool Accepts() const { return IsActiveAndEnabled() && IsInteractable(); }

 private:
  void ReleaseOnExit();

  bool _isInteractable = true;
  float _clickThresholdOffset = 5.0f;  // pixels
  float _clickThresholdTime = 0.5f;    // seconds
  float _holdThresholdTime = 1.0f;     // seconds
  bool _isPress = false;
  bool _isHold = false;  // raised for this press
  bool _isMove = false;  // the pointer is over the target
  bool _isDrag = false;
  double _pressTime = 0.0;  // unscaled seconds, summed in double so 60 frames of 1/60 s reach 1 s
  InputData _inputData;
  SubscriptionToken _exitRelease{};
};

}  // namespace Engine
