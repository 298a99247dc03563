#pragma once

#include <memory>

#include "Fundamentals/Basics/IAttributable.h"

namespace Implementations::Fundamentals {

/// Sets `attribute` to the first T2 under the tag class T1; true when there is one.
template <ConcreteTag T1, AttributeType T2>
bool TryGetAttribute(const IAttributable& attributable, std::shared_ptr<T2>& attribute) {
  attribute = attributable.GetAttribute<T1, T2>();
  return attribute != nullptr;
}

/// The first T2 under the tag class T1, adding a new default one (with its add event) when there is none.
template <ConcreteTag T1, MakeableAttribute T2>
std::shared_ptr<T2> GetOrAddAttribute(IAttributable& attributable) {
  if (!attributable.ContainAttribute<T1, T2>()) attributable.AddAttribute<T1, T2>();
  return attributable.GetAttribute<T1, T2>();
}

/// Adds a new default T2 (a stored one is reset to the defaults' values), then returns the first T2.
template <ConcreteTag T1, MakeableAttribute T2>
std::shared_ptr<T2> InsertAttribute(IAttributable& attributable) {
  attributable.AddAttribute<T1, T2>();
  return attributable.GetAttribute<T1, T2>();
}

/// Removes the first T2 under the tag class T1 and returns it; null when there was none.
template <ConcreteTag T1, AttributeType T2>
std::shared_ptr<T2> TakeAttribute(IAttributable& attributable) {
  std::shared_ptr<T2> attribute = attributable.GetAttribute<T1, T2>();
  if (attribute) attributable.RemoveAttribute<T1, T2>(nullptr, attribute.get());
  return attribute;
}

/// Removes every attribute under the tag class T, each with its own event, in
/// list order. The empty list stays under the tag.
template <ConcreteTag T>
void RemoveAttributesAlloc(IAttributable& attributable) {
  const AttributeList* list = attributable.Attributes().FindList(TagOf<T>());
  if (list == nullptr) return;
  const T tag;
  const AttributeList elements = *list;
  for (const auto& element : elements) attributable.RemoveAttribute<T, IAttribute>(&tag, element.get());
}

}  // namespace Implementations::Fundamentals
