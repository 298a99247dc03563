#pragma once

#include <cstddef>
#include <functional>
#include <string_view>

#include "Engine/Core/BasesOf.h"
#include "Fundamentals/Basics/TagClass.h"

namespace Implementations::Fundamentals {

/// A valueless category of attributes. Tags are identified by class: any two
/// instances of one tag class are interchangeable and find the same entry of a
/// container's map.
class ITag {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Fundamentals.ITag, Game";
  using RegisteredBases = Engine::BasesOf<ITag>;

  virtual ~ITag() = default;

  /// The identity of this tag's class.
  virtual TagId Id() const = 0;

  /// True when the other tag is of the same class.
  bool Equals(const ITag& other) const { return Id() == other.Id(); }
  std::size_t GetHashCode() const { return std::hash<const void*>{}(Id()); }
};

/// True when the tag is of the tag class T.
template <class T>
bool IsTag(const ITag& tag) {
  return tag.Id() == TagOf<T>();
}

/// Base of the tag classes: `class StaticsTag final : public Tag<StaticsTag> {};`.
template <class Self>
class Tag : public ITag {
 public:
  using RegisteredBases = Engine::BasesOf<Self, ITag>;

  TagId Id() const final { return TagOf<Self>(); }
};

}  // namespace Implementations::Fundamentals
