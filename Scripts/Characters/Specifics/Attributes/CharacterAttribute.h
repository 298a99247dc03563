#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "Fundamentals/Specifics/Attributes/Detail/StringKind.h"

namespace Implementations::Characters {

/// The id of the character (skin) a unit shows, under `CharactersTag`. A set of
/// the id already held raises nothing unless it is empty; `SetInstance` sets
/// through `SetValue`. Saves "_value".
class CharacterAttribute : public Fundamentals::Detail::StringKind<CharacterAttribute> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Characters.CharacterAttribute, Game";

  CharacterAttribute() = default;
  /// Holds the id at once, without events.
  explicit CharacterAttribute(std::string value) { _value = std::move(value); }
};

}  // namespace Implementations::Characters
