/*
 * Lets a condition travel as an attribute, so quest data can list its conditions among its other
 * attributes.
 */
#include "Quests/Specifics/Attributes/ConditionAttribute.h"

#include "Engine/Serialization/JsonArchive.h"
#include "Fundamentals/Specifics/Tags/AttributeModelTags.h"

namespace Implementations::Quests {

void ConditionAttribute::SetInstance(const Fundamentals::IAttribute* attribute) {
  const auto* other = Fundamentals::AttributeCast<ConditionAttribute>(attribute);
  // An attribute of another kind is ignored without an event; otherwise both attributes end up
  // sharing one condition object.
  if (other == nullptr) return;
  _value = other->_value;
  OnChanged.Raise(*this);
}

void ConditionAttribute::AppendTo(Fundamentals::IAttributable& owner, std::shared_ptr<ConditionAttribute> attribute) {
  if (!attribute) return;
  // The first append creates the tag's list; later ones find it and add to its end, preserving
  // call order.
  const std::size_t index = owner.Attributes().FindOrAdd(std::make_shared<Fundamentals::StaticsTag>());
  owner.Attributes().ListAt(index).push_back(std::move(attribute));
}

void ConditionAttribute::Serialize(Engine::JsonArchive& archive) { archive.Field("_value", _value); }

}  // namespace Implementations::Quests
