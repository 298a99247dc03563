/*
 * Adds one integer characteristic to another and takes it out again. With 5 of 10, a source of 3
 * of 4 gives 8 of 14.
 */
#include "Characteristics/Specifics/IntCharacteristicAttribute.h"

namespace Implementations::Characteristics {

using Fundamentals::AttributeCast;

void IntCharacteristicAttribute::ApplyValue(const Fundamentals::IAttribute* attribute) {
  const IntCharacteristicAttribute* source = AttributeCast<IntCharacteristicAttribute>(attribute);
  // A source of another kind leaves both numbers untouched.
  if (source == nullptr) return;
  // Saturating, so a huge maximum stops at the integer limit instead of overflowing.
  _maxValue = Fundamentals::SaturatingAdd(_maxValue, source->MaxValue());
  IncreaseValue(source->Value(), false);
}

void IntCharacteristicAttribute::DenyValue(const Fundamentals::IAttribute* attribute) {
  const IntCharacteristicAttribute* source = AttributeCast<IntCharacteristicAttribute>(attribute);
  if (source == nullptr) return;
  _maxValue = Fundamentals::SaturatingSubtract(_maxValue, source->MaxValue());
  DecreaseValue(source->Value());
}

void IntCharacteristicAttribute::ResetValue() {
  _maxValue = 0;
  SetValue(0, false);
}

}  // namespace Implementations::Characteristics
