#include "Fundamentals/Basics/IAttributable.h"

#include <typeinfo>

namespace Implementations::Fundamentals {

const std::shared_ptr<IAttribute>* IAttributable::FindExact(const AttributeList& list, const IAttribute& exemplar) {
  for (const auto& element : list)
    if (IsSameClass(*element, exemplar)) return &element;
  return nullptr;
}

void IAttributable::Add(TagId tag, std::shared_ptr<IAttribute> attribute) {
  if (tag == nullptr) return;
  // A class that forgot its own Cloneable would share its parent's identity.
  assert(*attribute->Class().type == typeid(*attribute) && "declare the attribute class through Cloneable<Self, Base>");
  std::ptrdiff_t index = _attributes.IndexOf(tag);
  if (index >= 0) {
    if (const std::shared_ptr<IAttribute>* present = FindExact(_attributes.ListAt(static_cast<std::size_t>(index)), *attribute)) {
      // Held locally: the change events it raises may take it out of the list.
      const std::shared_ptr<IAttribute> stored = *present;
      stored->SetInstance(attribute.get());
      return;
    }
  } else {
    index = static_cast<std::ptrdiff_t>(_attributes.FindOrAdd(tag->create()));
  }
  const auto at = static_cast<std::size_t>(index);
  _attributes.ListAt(at).push_back(attribute);
  if (OnAttributeAdded.HasSubscribers()) {
    const std::shared_ptr<ITag> key = _attributes.TagAt(at);
    OnAttributeAdded.Raise(key, attribute);
  }
}

void IAttributable::Remove(TagId tag, const IAttribute& attribute) {
  const std::ptrdiff_t index = _attributes.IndexOf(tag);
  if (index < 0) return;
  const auto at = static_cast<std::size_t>(index);
  AttributeList& list = _attributes.ListAt(at);
  // The very object when it is stored, otherwise the stored one of exactly its class.
  std::ptrdiff_t position = -1;
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (list[i].get() == &attribute) {
      position = static_cast<std::ptrdiff_t>(i);
      break;
    }
    if (position < 0 && IsSameClass(*list[i], attribute)) position = static_cast<std::ptrdiff_t>(i);
  }
  if (position < 0) return;
  const std::shared_ptr<IAttribute> removed = std::move(list[static_cast<std::size_t>(position)]);
  list.erase(list.begin() + position);
  if (OnAttributeRemoved.HasSubscribers()) {
    const std::shared_ptr<ITag> key = _attributes.TagAt(at);
    OnAttributeRemoved.Raise(key, removed);
  }
}

}  // namespace Implementations::Fundamentals
