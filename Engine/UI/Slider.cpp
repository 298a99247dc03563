/*
 * Keeps a value inside a range: range changes, fractions and drags funnel through SetValue, which
 * applies Constrain and raises the event only on a real change. Loading constrains the value too
 * but raises nothing.
 */
#include "Engine/UI/Slider.h"

#include <algorithm>
#include <cmath>

#include "Engine/Serialization/JsonArchive.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/UiRevision.h"

namespace Engine {

void Slider::SetRange(float minValue, float maxValue) {
  _minValue = std::min(minValue, maxValue);
  _maxValue = std::max(minValue, maxValue);
  SetValue(_value);
}

void Slider::SetWholeNumbers(bool whole) {
  _wholeNumbers = whole;
  SetValue(_value);
}

float Slider::Constrain(float value) const {
  // std::clamp would pass NaN through, and since NaN never equals itself SetValue would then raise
  // on each call.
  if (std::isnan(value)) value = _minValue;
  value = std::clamp(value, _minValue, _maxValue);
  return _wholeNumbers ? std::round(value) : value;
}

void Slider::SetValue(float value) {
  const float constrained = Constrain(value);
  if (constrained == _value) return;
  _value = constrained;
  OnValueChanged.Raise(_value);
}

float Slider::NormalizedValue() const {
  const float range = _maxValue - _minValue;
  return range > 0.0f ? (_value - _minValue) / range : 0.0f;
}

void Slider::SetNormalizedValue(float fraction) {
  SetValue(_minValue + (_maxValue - _minValue) * std::clamp(fraction, 0.0f, 1.0f));
}

void Slider::DragTo(float screenX) {
  if (!IsInteractable()) return;
  const RectTransform* rect = GetComponent<RectTransform>();
  if (rect == nullptr) return;
  const UiRect screen = rect->ScreenRect();
  // With the slider at x 100 and 200 wide, a pointer at 150 gives 0.25; one left of 100 gives 0.
  if (screen.width > 0.0f) SetNormalizedValue((screenX - screen.x) / screen.width);
}

void Slider::Serialize(JsonArchive& archive) {
  UiRevision::Bump();
  Selectable::Serialize(archive);
  archive.Field("_minValue", _minValue);
  archive.Field("_maxValue", _maxValue);
  archive.Field("_wholeNumbers", _wholeNumbers);
  archive.Field("_value", _value);
  // Loaded bounds may be reversed, and std::clamp needs the lower one first.
  if (_minValue > _maxValue) std::swap(_minValue, _maxValue);
  _value = Constrain(_value);
}

}  // namespace Engine
