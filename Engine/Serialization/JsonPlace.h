#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "Engine/Serialization/JsonArchive.h"

namespace Engine {

/// A value of a document being read together with its JSON path, for checks that run
/// after a class has read its members (a name in one list that must exist in another).
/// Paths are written the way the reader names them, "$values" included.
struct JsonPlace {
  const Json* json = nullptr;  ///< null when the member is absent
  std::string path;

  /// The archive's current value and path.
  static JsonPlace Current(const JsonArchive& archive);

  /// The place of the member `name`.
  JsonPlace Member(std::string_view name) const;
  /// The place of element `index` of the sequence member `name`, through "$values" when it is wrapped.
  JsonPlace Element(std::string_view name, std::size_t index) const;
};

/// Throws `JsonError` for the archive's file at `path`.
[[noreturn]] void FailAt(const JsonArchive& archive, const std::string& path, const std::string& expectation);
/// Throws `JsonError` at the member `name` of the archive's current object.
[[noreturn]] void FailAtMember(const JsonArchive& archive, std::string_view name, const std::string& expectation);

}  // namespace Engine
