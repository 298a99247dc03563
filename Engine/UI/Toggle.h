#pragma once

#include <string_view>

#include "Engine/UI/Selectable.h"

#include "Engine/Core/Registered.h"

namespace Engine {

/// A selectable with an on/off value that each accepted click flips.
/// Content: the interactable's fields, "_isOn".
class Toggle : public Engine::Registered<Toggle, Selectable> {
 public:
  static constexpr std::string_view kTypeName = "Engine.Toggle, Engine";

  bool IsOn() const { return _isOn; }
  /// Sets the value; raises `OnValueChanged` when it changes.
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on) { _isOn = on; }

  Event<bool> OnValueChanged;

  void Serialize(JsonArchive& archive) override;

 protected:
  void OnClicked() override { SetIsOn(!_isOn); }

 private:
  bool _isOn = false;
};

}  // namespace Engine
