/*
 * Holds an item id as text and tells listeners when it is set.
 */
#include "Items/Specifics/Attributes/ItemAttribute.h"

#include "Engine/Serialization/JsonArchive.h"

namespace Implementations::Items {

void ItemAttribute::SetValue(std::string value) {
  // Only a repeated non-empty value is ignored; setting an empty text over an empty one still
  // raises both events.
  if (!_value.empty() && _value == value) return;
  _value = std::move(value);
  OnChanged.Raise(*this);
  // Listeners get a copy, so one that calls SetValue again does not alter the text being
  // announced.
  const std::string announced = _value;
  OnValueChanged.Raise(announced);
}

void ItemAttribute::SetInstance(const Fundamentals::IAttribute* attribute) {
  if (const auto* other = Fundamentals::AttributeCast<ItemAttribute>(attribute)) SetValue(other->Value());
}

std::shared_ptr<Fundamentals::IAttribute> ItemAttribute::CopyInstance() const {
  return std::make_shared<ItemAttribute>(_value);
}

void ItemAttribute::Serialize(Engine::JsonArchive& archive) { archive.Field("_value", _value); }

}  // namespace Implementations::Items
