/*
 * Keeps a small tag-to-attributes map in two parallel vectors: the entries themselves, and the
 * class id of each entry's tag. Lookups scan only the ids, so every edit here must change both
 * vectors at the same index.
 */
#include "Fundamentals/Basics/AttributeMap.h"

#include <fmt/format.h>

#include <string>

#include "Engine/Serialization/JsonArchive.h"

namespace Implementations::Fundamentals {

std::size_t AttributeMap::FindOrAdd(std::shared_ptr<ITag> tag) {
  const TagId id = tag->Id();
  // The id is read first because the tag is moved into the new entry below; the tag must not be
  // null.
  if (const std::ptrdiff_t i = IndexOf(id); i >= 0) return static_cast<std::size_t>(i);
  _entries.emplace_back(std::move(tag), AttributeList{});
  _ids.push_back(id);
  return _entries.size() - 1;
}

bool AttributeMap::Erase(TagId tag) {
  const std::ptrdiff_t i = IndexOf(tag);
  if (i < 0) return false;
  _entries.erase(_entries.begin() + i);
  _ids.erase(_ids.begin() + i);
  return true;
}

void AttributeMap::Clear() {
  _entries.clear();
  _ids.clear();
}

void AttributeMap::Serialize(Engine::JsonArchive& archive, std::string_view name) {
  if (archive.IsWriting()) {
    archive.PairsField(name, _entries);
    return;
  }
  // Reading fills a local copy, and the members are replaced only after the null checks have
  // passed.
  std::vector<Entry> read = _entries;
  archive.PairsField(name, read);
  std::vector<TagId> ids;
  ids.reserve(read.size());
  for (std::size_t i = 0; i < read.size(); ++i) {
    if (!read[i].first) archive.Fail(fmt::format("expected a tag object as the key of {} pair {}, found null", name, i));
    for (const auto& attribute : read[i].second)
      if (!attribute) archive.Fail(fmt::format("expected attribute objects in the list of {} pair {}, found null", name, i));
    ids.push_back(read[i].first->Id());
  }
  _entries = std::move(read);
  _ids = std::move(ids);
}

}  // namespace Implementations::Fundamentals
