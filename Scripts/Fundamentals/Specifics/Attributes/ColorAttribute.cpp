/*
 * Copies a colour from another attribute only when it differs noticeably, then raises the general
 * event before the typed one.
 */
#include "Fundamentals/Specifics/Attributes/ColorAttribute.h"

#include "Engine/Serialization/JsonArchive.h"

namespace Implementations::Fundamentals {

namespace {
// The largest float below 1e-10 (bit pattern 0x2EDBE6FE).
constexpr float kEqualColorsSquaredDistance = 9.99999944e-11f;
}  // namespace

void ColorAttribute::SetInstance(const IAttribute* attribute) {
  const ColorAttribute* other = AttributeCast<ColorAttribute>(attribute);
  if (other == nullptr) return;
  const glm::vec4 d = _value - other->_value;
  const float squaredDistance = d.r * d.r + d.g * d.g + d.b * d.b + d.a * d.a;
  // A difference of 0.000005 in one channel gives 2.5e-11 and is ignored; 0.00002 gives 4e-10 and
  // is stored.
  if (squaredDistance < kEqualColorsSquaredDistance) return;
  _value = other->_value;
  OnChanged.Raise(*this);
  if (OnValueChanged.HasSubscribers()) {
    // The event passes a reference, so handlers get a local copy that stays the same if one of
    // them changes `_value`.
    const glm::vec4 announced = _value;
    OnValueChanged.Raise(announced);
  }
}

void ColorAttribute::Serialize(Engine::JsonArchive& archive) { archive.Field("_value", _value); }

}  // namespace Implementations::Fundamentals
