/*
 * Keeps an integer within its limits unless forced. Steps are first computed without overflow,
 * then passed to the virtual `SetValue`, which clamps and raises the events; copying and loading
 * write the fields directly.
 */
#include "Fundamentals/Specifics/Attributes/IntAttribute.h"

#include <cstdint>
#include <limits>

#include "Engine/Serialization/JsonArchive.h"

namespace Implementations::Fundamentals {

namespace {
// Takes the exact 64-bit result, so 2147483647 + 1 arrives as 2147483648 and becomes 2147483647
// instead of overflowing.
int Saturate(std::int64_t value) {
  if (value > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (value < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(value);
}
}  // namespace

int SaturatingAdd(int a, int b) { return Saturate(static_cast<std::int64_t>(a) + b); }

int SaturatingSubtract(int a, int b) { return Saturate(static_cast<std::int64_t>(a) - b); }

void IntAttribute::SetInstance(const IAttribute* attribute) {
  const IntAttribute* other = AttributeCast<IntAttribute>(attribute);
  if (other == nullptr) return;
  _value = other->_value;
  _minValue = other->_minValue;
  _maxValue = other->_maxValue;
  TriggerValueChanges();
}

void IntAttribute::SetValue(int value, bool force) {
  // The requested value is compared, not the clamped one.
  if (value == _value) return;
  // With a maximum of 10 and 10 held, setting 15 passes the check above, is clamped back to 10 and
  // still raises both events. With the default limits of 0, every unforced set ends at 0.
  _value = value;
  if (!force) {
    if (_value < _minValue) _value = _minValue;
    if (_value > _maxValue) _value = _maxValue;
  }
  TriggerValueChanges();
}

void IntAttribute::SetMaxValue(int value) {
  _maxValue = value;
  OnChanged.Raise(*this);
}

void IntAttribute::SetMinValue(int value) {
  _minValue = value;
  OnChanged.Raise(*this);
}

void IntAttribute::IncreaseValue(int value, bool force) { SetValue(SaturatingAdd(_value, value), force); }

// After a forced 15 over a maximum of 10, a decrease by 1 asks for 14 and ends at 10.
void IntAttribute::DecreaseValue(int value) { SetValue(SaturatingSubtract(_value, value), false); }

void IntAttribute::Serialize(Engine::JsonArchive& archive) {
  archive.Field("_value", _value);
  archive.Field("_minValue", _minValue);
  archive.Field("_maxValue", _maxValue);
}

void IntAttribute::TriggerValueChanges() {
  OnChanged.Raise(*this);
  OnValueChanged.Raise(_value);
}

}  // namespace Implementations::Fundamentals
