/*
 * Stores a slot's item id and announces changes; both setters end in `UpdateValue`, which keeps
 * the order of the events.
 */
#include "Gear/Specifics/Attributes/EquipmentAttribute.h"

#include "Engine/Serialization/JsonArchive.h"

namespace Implementations::Gear {

void EquipmentAttribute::SetInstance(const Fundamentals::IAttribute* attribute) {
  if (const auto* other = Fundamentals::AttributeCast<EquipmentAttribute>(attribute)) UpdateValue(other->Value());
}

void EquipmentAttribute::UpdateValue(std::string value) {
  // Only a non-empty repeat is dropped: setting "" on an empty slot still raises both events.
  if (!_value.empty() && _value == value) return;
  _value = std::move(value);
  OnChanged.Raise(*this);
  if (OnValueChanged.HasSubscribers()) {
    // The copy keeps the announced text stable if a subscriber sets the slot again during the
    // raise.
    const std::string announced = _value;
    OnValueChanged.Raise(announced);
  }
}

void EquipmentAttribute::Serialize(Engine::JsonArchive& archive) { archive.Field("_value", _value); }

}  // namespace Implementations::Gear
