/*
 * Sums float sources into one stat, moving maximum and value together so that denying a source
 * mirrors applying it.
 */
#include "Characteristics/Specifics/FloatCharacteristicAttribute.h"

namespace Implementations::Characteristics {

using Fundamentals::AttributeCast;
using Fundamentals::FloatAttribute;

void FloatCharacteristicAttribute::ApplyValue(const Fundamentals::IAttribute* attribute) {
  // The cast yields null for a null or foreign attribute, which leaves the stat untouched.
  const FloatAttribute* source = AttributeCast<FloatAttribute>(attribute);
  if (source == nullptr) return;
  _maxValue += source->MaxValue();
  IncreaseValue(source->Value());
}

void FloatCharacteristicAttribute::DenyValue(const Fundamentals::IAttribute* attribute) {
  const FloatAttribute* source = AttributeCast<FloatAttribute>(attribute);
  if (source == nullptr) return;
  // Maxima of 10 and 5 add up to 15; denying the second returns to 10.
  _maxValue -= source->MaxValue();
  DecreaseValue(source->Value());
}

void FloatCharacteristicAttribute::ResetValue() {
  _maxValue = 0.0f;
  SetValue(0.0f);
}

}  // namespace Implementations::Characteristics
