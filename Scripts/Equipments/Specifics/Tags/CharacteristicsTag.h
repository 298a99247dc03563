/*
 * Defines the tag type under which numeric stats such as health are looked up on their owner.
 */
#pragma once

#include <string_view>

#include "Fundamentals/Basics/ITag.h"

namespace Implementations::Equipments {

/// Numeric stats.
class CharacteristicsTag final : public Fundamentals::Tag<CharacteristicsTag> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Equipments.CharacteristicsTag, Game";
};

}  // namespace Implementations::Equipments
