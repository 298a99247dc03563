/*
 * Replacing and adding both end in `SetValue`, which stores the vector before it raises the two
 * events.
 */
#include "Fundamentals/Specifics/Attributes/Vector3Attribute.h"

namespace Implementations::Fundamentals {

void Vector3Attribute::SetValue(const glm::vec3& value) {
  _value = value;
  OnChanged.Raise(*this);
  if (OnValueChanged.HasSubscribers()) {
    // The copy keeps the announced vector fixed if a subscriber sets this attribute again during
    // the raise.
    const glm::vec3 announced = _value;
    OnValueChanged.Raise(announced);
  }
}

void Vector3Attribute::SetInstance(const IAttribute* attribute) {
  if (const Vector3Attribute* other = AttributeCast<Vector3Attribute>(attribute)) SetValue(other->_value);
}

// With (1, 2, 3) held and (1, 0, 0) given, (2, 2, 3) is stored and announced; a failed cast
// changes nothing.
void Vector3Attribute::UpdateInstance(const IAttribute* attribute) {
  if (const Vector3Attribute* other = AttributeCast<Vector3Attribute>(attribute)) SetValue(_value + other->_value);
}

}  // namespace Implementations::Fundamentals
