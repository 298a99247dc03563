/*
 * Shares one contract object between attributes: copying hands over the pointer, and loading
 * builds a new object.
 */
#include "Fundamentals/Specifics/Attributes/ObjectificationAttribute.h"

#include <utility>

#include "Engine/Serialization/JsonArchive.h"

namespace Implementations::Fundamentals {

void ObjectificationAttribute::SetInstance(const IAttribute* attribute) {
  const auto* other = AttributeCast<ObjectificationAttribute>(attribute);
  // Compares pointers, so a separate contract with the same content still counts as a change.
  if (other == nullptr || other->_value == _value) return;
  _value = other->_value;
  OnChanged.Raise(*this);
  if (!OnValueChanged.HasSubscribers()) return;
  const std::shared_ptr<Contract> announced = _value;  // a handler may replace the held contract
  OnValueChanged.Raise(announced);
}

void ObjectificationAttribute::Serialize(Engine::JsonArchive& archive) {
  // Authored data only: read when present, never written.
  if (!archive.IsReading() || !archive.Has("_value")) return;
  // Reading into a new object leaves copies that share the old contract untouched; no event is
  // raised.
  auto contract = std::make_shared<Contract>();
  archive.Field("_value", *contract);
  _value = std::move(contract);
}

}  // namespace Implementations::Fundamentals
