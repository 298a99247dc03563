/*
 * Looks up values and builds their paths side by side, so a later check can report exactly where a
 * value belongs: a step that finds nothing gives a null `json` but still a full path, and further
 * steps from it stay null.
 */
#include "Engine/Serialization/JsonPlace.h"

#include <nlohmann/json.hpp>

namespace Engine {

JsonPlace JsonPlace::Current(const JsonArchive& archive) {
  return {archive.IsReading() ? &archive.Current() : nullptr, archive.Path()};
}

JsonPlace JsonPlace::Member(std::string_view name) const {
  JsonPlace place{nullptr, path + "." + std::string(name)};
  if (json && json->is_object()) {
    auto found = json->find(std::string(name));
    if (found != json->end()) place.json = &*found;
  }
  return place;
}

JsonPlace JsonPlace::Element(std::string_view name, std::size_t index) const {
  JsonPlace sequence = Member(name);
  // A wrapped sequence keeps its wrapper in the path: element 2 of `items` under `$` is
  // `$.items[2]` when plain and `$.items.$values[2]` when wrapped.
  if (sequence.json && sequence.json->is_object()) sequence = sequence.Member(kValuesMember);
  JsonPlace place{nullptr, sequence.path + "[" + std::to_string(index) + "]"};
  if (sequence.json && sequence.json->is_array() && index < sequence.json->size())
    place.json = &(*sequence.json)[index];
  return place;
}

void FailAt(const JsonArchive& archive, const std::string& path, const std::string& expectation) {
  throw JsonError(archive.File(), path, expectation);
}

void FailAtMember(const JsonArchive& archive, std::string_view name, const std::string& expectation) {
  throw JsonError(archive.File(), archive.Path() + "." + std::string(name), expectation);
}

}  // namespace Engine
