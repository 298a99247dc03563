/*
 * Marks the attributes of a unit's look: the character handler finds id, mesh and material under
 * it.
 */
#pragma once

#include <string_view>

#include "Fundamentals/Basics/ITag.h"

namespace Implementations::Characters {

/// Character visuals.
class CharactersTag final : public Fundamentals::Tag<CharactersTag> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Characters.CharactersTag, Game";
};

}  // namespace Implementations::Characters
