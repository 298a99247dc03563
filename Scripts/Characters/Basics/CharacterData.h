#pragma once

#include <cstddef>
#include <string_view>

#include "Fundamentals/Basics/AttributableAsset.h"

#include "Engine/Core/Registered.h"

namespace Implementations::Characters {

/// The authored definition of a character: its `StaticsTag` `IdAttribute` is the
/// character id, its other attributes (mesh and material under `CharactersTag`)
/// the look it gives a unit. Any two definitions compare equal; they are told
/// apart by id.
class CharacterData : public Engine::Registered<CharacterData, Fundamentals::AttributableAsset> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Characters.CharacterData, Game";

  bool operator==(const CharacterData&) const { return true; }
  /// The hash of the class name "CharacterData".
  std::size_t GetHashCode() const;
};

}  // namespace Implementations::Characters
