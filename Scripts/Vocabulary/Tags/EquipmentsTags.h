#pragma once

#include <string_view>

#include "Fundamentals/Basics/ITag.h"

// The equipment tags. Tags have no members of their own, so they share this
// catalogue header.

namespace Implementations::Equipments {

/// Numeric stats.
class CharacteristicsTag final : public Fundamentals::Tag<CharacteristicsTag> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Equipments.CharacteristicsTag, Game";
};

/// Equipped slots.
class EquipmentsTag final : public Fundamentals::Tag<EquipmentsTag> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Equipments.EquipmentsTag, Game";
};

}  // namespace Implementations::Equipments
