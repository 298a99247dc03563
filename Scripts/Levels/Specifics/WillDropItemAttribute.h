#pragma once

#include <string_view>

#include "Vocabulary/Attributes/AttributeKinds.h"

namespace Implementations::Levels {

/// The valueless marker under `EffectsTag` of an enemy that yields an item drop at its death.
class WillDropItemAttribute : public Combat::DirectMarker<WillDropItemAttribute> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Levels.WillDropItemAttribute, Game";
};

}  // namespace Implementations::Levels
