/*
 * Holds a shared offer and sends copies from another attribute through the setter, so both ways of
 * changing it raise the same events.
 */
#include "Offers/Specifics/Attributes/AlternativeOfferAttribute.h"

#include "Engine/Serialization/JsonArchive.h"
#include "Offers/Basics/OfferData.h"

namespace Implementations::Offers {

void AlternativeOfferAttribute::SetValue(std::shared_ptr<OfferData> value) {
  // Pointers are compared, not contents: a different object with equal fields still raises both
  // events.
  if (value == _value) return;
  _value = std::move(value);
  OnChanged.Raise(*this);
  OnValueChanged.Raise(_value);
}

void AlternativeOfferAttribute::SetInstance(const Fundamentals::IAttribute* attribute) {
  // An attribute of another kind casts to null and leaves the value alone.
  if (const auto* other = Fundamentals::AttributeCast<AlternativeOfferAttribute>(attribute)) SetValue(other->_value);
}

void AlternativeOfferAttribute::Serialize(Engine::JsonArchive& archive) { archive.Field("_value", _value); }

}  // namespace Implementations::Offers
