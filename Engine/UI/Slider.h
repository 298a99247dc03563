#pragma once

#include <string_view>

#include "Engine/UI/Selectable.h"

#include "Engine/Core/Registered.h"

namespace Engine {

/// A selectable with a value between a minimum and a maximum (rounded to whole
/// numbers when asked). Dragging sets the value from the pointer's place along
/// the slider's width. Content: the interactable's fields, "_minValue",
/// "_maxValue", "_wholeNumbers", "_value".
class Slider : public Engine::Registered<Slider, Selectable> {
 public:
  static constexpr std::string_view kTypeName = "Engine.Slider, Engine";

  float MinValue() const { return _minValue; }
  float MaxValue() const { return _maxValue; }
  /// Sets the range (swapped when reversed) and clamps the value into it.
  void SetRange(float minValue, float maxValue);
  bool WholeNumbers() const { return _wholeNumbers; }
  void SetWholeNumbers(bool whole);
  float Value() const { return _value; }
  /// Clamps (and rounds) the value; raises `OnValueChanged` when it changes.
  void SetValue(float value);
  void SetValueWithoutNotify(float value) { _value = Constrain(value); }
  /// The value's place in the range, 0 to 1 (0 for an empty range).
  float NormalizedValue() const;
  void SetNormalizedValue(float fraction);
  /// Sets the value from a drag at `screenX` pixels over the slider's screen rectangle.
  void DragTo(float screenX);

  Event<float> OnValueChanged;

  void Serialize(JsonArchive& archive) override;

 private:
  float Constrain(float value) const;

  float _minValue = 0.0f;
  float _maxValue = 1.0f;
  bool _wholeNumbers = false;
  float _value = 0.0f;
};

}  // namespace Engine
