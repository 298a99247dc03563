/*
 * Keeps a float and two limits; the stepping methods go through the virtual `SetValue`, so an
 * override there sees them too, while loading writes the fields without events.
 */
#include "Fundamentals/Specifics/Attributes/FloatAttribute.h"

#include "Engine/Serialization/JsonArchive.h"

namespace Implementations::Fundamentals {

void FloatAttribute::SetInstance(const IAttribute* attribute) {
  const FloatAttribute* other = AttributeCast<FloatAttribute>(attribute);
  if (other == nullptr) return;
  _value = other->_value;
  _minValue = other->_minValue;
  _maxValue = other->_maxValue;
  // All three fields are in place before handlers run. There is no equality check here, so copying
  // identical data still raises both events.
  TriggerValueChanges();
}

void FloatAttribute::SetValue(float value) {
  if (value == _value) return;
  _value = value;
  TriggerValueChanges();
}

void FloatAttribute::SetMaxValue(float value) { _maxValue = value; }

void FloatAttribute::SetMinValue(float value) { _minValue = value; }

// A step lost to rounding raises nothing: 16777216 + 1 is 16777216 again as a float.
void FloatAttribute::IncreaseValue(float value) { SetValue(_value + value); }

void FloatAttribute::DecreaseValue(float value) { SetValue(_value - value); }

void FloatAttribute::Serialize(Engine::JsonArchive& archive) {
  archive.Field("_value", _value);
  archive.Field("_minValue", _minValue);
  archive.Field("_maxValue", _maxValue);
}

void FloatAttribute::TriggerValueChanges() {
  OnChanged.Raise(*this);
  OnValueChanged.Raise(_value);
}

}  // namespace Implementations::Fundamentals
