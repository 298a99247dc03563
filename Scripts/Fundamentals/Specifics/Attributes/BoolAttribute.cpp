/*
 * Holds a flag that tells its listeners of a set; copying from another attribute goes through the
 * same virtual setter.
 */
#include "Fundamentals/Specifics/Attributes/BoolAttribute.h"

#include "Engine/Serialization/JsonArchive.h"

namespace Implementations::Fundamentals {

void BoolAttribute::SetInstance(const IAttribute* attribute) {
  const BoolAttribute* other = AttributeCast<BoolAttribute>(attribute);
  if (other != nullptr && other->_value != _value) SetValue(other->_value);
}

void BoolAttribute::SetValue(bool value) {
  _value = value;
  // `_value` is read again for the second event, so a set made by an `OnChanged` handler is what
  // gets announced.
  OnChanged.Raise(*this);
  OnValueChanged.Raise(_value);
}

void BoolAttribute::Serialize(Engine::JsonArchive& archive) { archive.Field("_value", _value); }

}  // namespace Implementations::Fundamentals
