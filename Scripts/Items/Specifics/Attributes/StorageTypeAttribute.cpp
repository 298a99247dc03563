/*
 * Code that sets the kind goes through one comparing setter that notifies listeners, while loading
 * writes the field directly and raises neither event here.
 */
#include "Items/Specifics/Attributes/StorageTypeAttribute.h"

#include "Engine/Serialization/JsonArchive.h"

namespace Implementations::Items {

void StorageTypeAttribute::SetValue(StorageType value) {
  if (_value == value) return;
  _value = value;
  OnChanged.Raise(*this);
  OnValueChanged.Raise(_value);
}

void StorageTypeAttribute::SetInstance(const Fundamentals::IAttribute* attribute) {
  if (const auto* other = Fundamentals::AttributeCast<StorageTypeAttribute>(attribute)) SetValue(other->Value());
}

void StorageTypeAttribute::Serialize(Engine::JsonArchive& archive) {
  archive.Field("_value", _value);
  // The check follows the read, so the field has already been written when the archive is told to
  // fail.
  if (archive.IsReading() && _value != StorageType::Stackable && _value != StorageType::NonStackable)
    archive.Fail("expected \"_value\" to be a storage type, 0 (stackable) or 1 (non-stackable)");
}

}  // namespace Implementations::Items
