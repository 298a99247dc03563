#pragma once

#include <cassert>
#include <concepts>
#include <memory>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Core/Registered.h"
#include "Fundamentals/Basics/AttributeMap.h"
#include "Fundamentals/Basics/IAttribute.h"
#include "Fundamentals/Basics/IData.h"
#include "Fundamentals/Basics/ITag.h"

namespace Implementations::Fundamentals {

/// A tag class, or `ITag` itself for callers that pass tag objects.
template <class T>
concept TagType = std::derived_from<T, ITag>;
/// A tag class that the forms without a tag argument can make.
template <class T>
concept ConcreteTag = TagType<T> && !std::is_abstract_v<T> && std::default_initializable<T>;
/// An attribute class, `IAttribute` itself, or an interface that attributes implement.
template <class T>
concept AttributeType = std::is_polymorphic_v<T>;
/// An attribute class that the forms without an attribute argument can make.
template <class T>
concept MakeableAttribute = std::derived_from<T, IAttribute> && !std::is_abstract_v<T> && std::default_initializable<T>;

/// Raised with the container's tag object and the attribute object concerned.
using AttributeEvent = Engine::Event<const std::shared_ptr<ITag>&, const std::shared_ptr<IAttribute>&>;

/// A container of attributes grouped under tags: the map, its two events and
/// the generic operations over a tag class T1 and an attribute class T2. Every
/// container class derives from it and shares this one behaviour.
///
/// Under one tag the container holds at most one attribute of each exact
/// run-time class. Lookups without an attribute argument match the first
/// element that is a T2 (of T2 or a derived class); with one, the element of
/// exactly that attribute's class. Events are raised after the change, and a
/// subscriber may change the same container at once. A tag's entry stays in the
/// map when its list becomes empty.
///
/// Tag and attribute arguments may be null (absent): an absent tag means the
/// tag class T1, which must then be concrete. Callers holding only run-time
/// objects use `ITag` and `IAttribute` as T1 and T2 and pass both.
class IAttributable : public Engine::Registered<IAttributable, IData> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Fundamentals.IAttributable, Game";

  /// Raised after an attribute object was newly stored (not when a stored one took new values).
  AttributeEvent OnAttributeAdded;
  /// Raised after an attribute was taken out, with the object that was stored.
  AttributeEvent OnAttributeRemoved;

  /// The live map of tag to attribute list. Direct edits raise no events.
  AttributeMap& Attributes() { return _attributes; }
  const AttributeMap& Attributes() const { return _attributes; }

  /// The first attribute that is a T2 under the tag class T1, or null.
  template <TagType T1, AttributeType T2>
  std::shared_ptr<T2> GetAttribute() const {
    return GetAttribute<T1, T2>(nullptr, nullptr);
  }
  /// The same under the given tag; with an attribute, the stored one of exactly its class.
  template <TagType T1, AttributeType T2>
  std::shared_ptr<T2> GetAttribute(const T1* tag, const T2* attribute) const {
    const std::shared_ptr<IAttribute>* found = Find<T2>(ResolveTag(tag), attribute);
    return found ? SharedAs<T2>(*found) : std::shared_ptr<T2>();
  }

  /// Every attribute that is a T2 under the tag, as a new list.
  template <TagType T1, AttributeType T2>
  std::vector<std::shared_ptr<T2>> GetAttributes() const {
    return GetAttributes<T1, T2>(nullptr, nullptr);
  }
  /// The same under the given tag; with an attribute, those of exactly its class.
  template <TagType T1, AttributeType T2>
  std::vector<std::shared_ptr<T2>> GetAttributes(const T1* tag, const T2* attribute) const {
    std::vector<std::shared_ptr<T2>> result;
    const AttributeList* list = _attributes.FindList(ResolveTag(tag));
    if (list == nullptr) return result;
    const IAttribute* exemplar = attribute ? AsAttribute(attribute) : nullptr;
    if (attribute && !exemplar) return result;
    for (const auto& element : *list)
      if (exemplar ? IsSameClass(*element, *exemplar) : IsInstance<T2>(*element)) result.push_back(SharedAs<T2>(element));
    return result;
  }

  /// Adds a new default T2 under the tag class T1 (resets a stored T2 to its defaults).
  template <ConcreteTag T1, MakeableAttribute T2>
  void AddAttribute() {
    AddAttribute<T1, T2>(nullptr, nullptr);
  }
  /// Stores the attribute under the tag, or copies its values into the stored
  /// one of its class (no add event then). A null attribute means a new default T2.
  template <TagType T1, AttributeType T2>
  void AddAttribute(const T1* tag, std::shared_ptr<T2> attribute) {
    std::shared_ptr<IAttribute> stored;
    if (attribute) {
      stored = AsAttribute(attribute);
    } else if constexpr (MakeableAttribute<T2>) {
      stored = std::make_shared<T2>();
    }
    assert(stored && "AddAttribute needs an attribute object when T2 cannot be made");
    if (stored) Add(ResolveTag(tag), std::move(stored));
  }

  /// `AddAttribute` for each element, under the tag class T1.
  template <ConcreteTag T1, AttributeType T2>
  void AddAttributes(std::span<const std::shared_ptr<T2>> attributes) {
    AddAttributes<T1, T2>(static_cast<const T1*>(nullptr), attributes);
  }
  /// `AddAttribute` for each element, under the given tag, each with its own event.
  template <TagType T1, AttributeType T2>
  void AddAttributes(const T1* tag, std::span<const std::shared_ptr<T2>> attributes) {
    // A copy: subscribers may change lists that the span looks into.
    const std::vector<std::shared_ptr<T2>> elements(attributes.begin(), attributes.end());
    for (const auto& element : elements) AddAttribute<T1, T2>(tag, element);
  }

  /// Removes the first T2 under the tag class T1.
  template <TagType T1, AttributeType T2>
  void RemoveAttribute() {
    RemoveAttribute<T1, T2>(nullptr, nullptr);
  }
  /// Removes the given attribute, or the stored one of its class; without an
  /// attribute, the first T2. Reports the object that was stored.
  template <TagType T1, AttributeType T2>
  void RemoveAttribute(const T1* tag, const T2* attribute) {
    const TagId id = ResolveTag(tag);
    if (attribute) {
      if (const IAttribute* target = AsAttribute(attribute)) Remove(id, *target);
      return;
    }
    if (const std::shared_ptr<IAttribute>* first = Find<T2>(id, nullptr)) {
      const std::shared_ptr<IAttribute> target = *first;
      Remove(id, *target);
    }
  }

  /// `RemoveAttribute` for each element, under the tag class T1.
  template <ConcreteTag T1, AttributeType T2>
  void RemoveAttributes(std::span<const std::shared_ptr<T2>> attributes) {
    RemoveAttributes<T1, T2>(static_cast<const T1*>(nullptr), attributes);
  }
  /// `RemoveAttribute` for each element, under the given tag, each with its own event.
  template <TagType T1, AttributeType T2>
  void RemoveAttributes(const T1* tag, std::span<const std::shared_ptr<T2>> attributes) {
    // A copy, so that the caller may pass one of this container's own lists.
    const std::vector<std::shared_ptr<T2>> elements(attributes.begin(), attributes.end());
    for (const auto& element : elements) RemoveAttribute<T1, T2>(tag, element.get());
  }

  /// True when `GetAttribute` finds one.
  template <TagType T1, AttributeType T2>
  bool ContainAttribute() const {
    return ContainAttribute<T1, T2>(nullptr, nullptr);
  }
  template <TagType T1, AttributeType T2>
  bool ContainAttribute(const T1* tag, const T2* attribute) const {
    return Find<T2>(ResolveTag(tag), attribute) != nullptr;
  }

  /// True when the exact class of every element is present under the tag class T1; true for none.
  template <ConcreteTag T1, AttributeType T2>
  bool ContainAttributes(std::span<const std::shared_ptr<T2>> attributes) const {
    return ContainAttributes<T1, T2>(static_cast<const T1*>(nullptr), attributes);
  }
  template <TagType T1, AttributeType T2>
  bool ContainAttributes(const T1* tag, std::span<const std::shared_ptr<T2>> attributes) const {
    const TagId id = ResolveTag(tag);
    for (const auto& element : attributes)
      if (!element || Find<T2>(id, element.get()) == nullptr) return false;
    return true;
  }

 protected:
  IAttributable() = default;
  IAttributable(const IAttributable&) = delete;
  IAttributable& operator=(const IAttributable&) = delete;
  IAttributable(IAttributable&&) = default;
  IAttributable& operator=(IAttributable&&) = default;

  /// The tag object to use for the class T: the map's key, or a new T when there is none.
  template <ConcreteTag T>
  std::shared_ptr<ITag> GetTag() const {
    const std::ptrdiff_t i = _attributes.IndexOf(TagOf<T>());
    return i >= 0 ? _attributes.TagAt(static_cast<std::size_t>(i)) : std::make_shared<T>();
  }
  /// True when the map has an entry for the tag's class.
  template <TagType T>
  bool ContainTag(const T& tag) const {
    return _attributes.Contains(tag.Id());
  }

  AttributeMap _attributes;

 private:
  template <TagType T1>
  static TagId ResolveTag(const T1* tag) {
    if (tag != nullptr) return tag->Id();
    if constexpr (ConcreteTag<T1>) {
      return TagOf<T1>();
    } else {
      assert(false && "a tag object is needed when the tag class cannot be made");
      return nullptr;
    }
  }

  template <class T2>
  static std::shared_ptr<T2> SharedAs(const std::shared_ptr<IAttribute>& element) {
    if constexpr (std::is_base_of_v<IAttribute, T2>) return std::shared_ptr<T2>(element, static_cast<T2*>(element.get()));
    else return std::dynamic_pointer_cast<T2>(element);
  }

  /// The stored element: of exactly the attribute's class, or without one the first that is a T2.
  template <class T2>
  const std::shared_ptr<IAttribute>* Find(TagId tag, const T2* attribute) const {
    const AttributeList* list = _attributes.FindList(tag);
    if (list == nullptr) return nullptr;
    if (attribute != nullptr) {
      const IAttribute* exemplar = AsAttribute(attribute);
      return exemplar ? FindExact(*list, *exemplar) : nullptr;
    }
    for (const auto& element : *list)
      if (IsInstance<T2>(*element)) return &element;
    return nullptr;
  }

  static const std::shared_ptr<IAttribute>* FindExact(const AttributeList& list, const IAttribute& exemplar);
  void Add(TagId tag, std::shared_ptr<IAttribute> attribute);
  void Remove(TagId tag, const IAttribute& attribute);
};

}  // namespace Implementations::Fundamentals
