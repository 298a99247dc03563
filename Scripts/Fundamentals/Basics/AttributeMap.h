#pragma once

#include <cstddef>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "Fundamentals/Basics/IAttribute.h"
#include "Fundamentals/Basics/ITag.h"

namespace Engine {
class JsonArchive;
}

namespace Implementations::Fundamentals {

/// The ordered attributes under one tag.
using AttributeList = std::vector<std::shared_ptr<IAttribute>>;

/// A container's map from tag to attribute list: at most one entry per tag
/// class, entries in the order they were made, found by the tag's class.
/// The map is small (nine tag classes), so it is a vector searched linearly.
///
/// Editing the map directly (`Erase`, `Clear`, `FindList`) raises no container
/// event; the container's operations are the way to add and remove with events.
class AttributeMap {
 public:
  using Entry = std::pair<std::shared_ptr<ITag>, AttributeList>;

  std::size_t Size() const { return _entries.size(); }
  bool Empty() const { return _entries.empty(); }

  /// Entries in map order: (tag object, attribute list).
  auto begin() const { return _entries.cbegin(); }
  auto end() const { return _entries.cend(); }

  /// The index of the tag class's entry, or -1.
  std::ptrdiff_t IndexOf(TagId tag) const {
    for (std::size_t i = 0; i < _ids.size(); ++i)
      if (_ids[i] == tag) return static_cast<std::ptrdiff_t>(i);
    return -1;
  }
  bool Contains(TagId tag) const { return IndexOf(tag) >= 0; }
  bool Contains(const ITag& tag) const { return Contains(tag.Id()); }

  /// The list under the tag class, or null when the map has no entry for it.
  const AttributeList* FindList(TagId tag) const {
    const std::ptrdiff_t i = IndexOf(tag);
    return i < 0 ? nullptr : &_entries[static_cast<std::size_t>(i)].second;
  }
  AttributeList* FindList(TagId tag) {
    const std::ptrdiff_t i = IndexOf(tag);
    return i < 0 ? nullptr : &_entries[static_cast<std::size_t>(i)].second;
  }
  template <class T>
  const AttributeList* FindList() const { return FindList(TagOf<T>()); }

  /// The tag object that keys the entry at `index`.
  const std::shared_ptr<ITag>& TagAt(std::size_t index) const { return _entries[index].first; }
  AttributeList& ListAt(std::size_t index) { return _entries[index].second; }
  const AttributeList& ListAt(std::size_t index) const { return _entries[index].second; }

  /// The index of the tag's entry, adding an empty one keyed by `tag` when there is none.
  std::size_t FindOrAdd(std::shared_ptr<ITag> tag);

  /// Removes the tag class's entry with its list; true when there was one. Raises nothing.
  bool Erase(TagId tag);
  /// Removes every entry. Raises nothing.
  void Clear();

  /// Reads or writes the map as the member `name`, in the Key/Value pair form.
  /// A read replaces the whole map; a null tag or attribute, or a tag that occurs
  /// twice, fails it and leaves the map as it was.
  void Serialize(Engine::JsonArchive& archive, std::string_view name);

 private:
  std::vector<Entry> _entries;
  std::vector<TagId> _ids;  // the class of each entry's tag, same order as _entries
};

}  // namespace Implementations::Fundamentals
