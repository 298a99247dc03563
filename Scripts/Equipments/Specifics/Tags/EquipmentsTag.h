/*
 * Defines a separate tag type for equipped slots, with no data beyond its registered type name.
 */
#pragma once

#include <string_view>

#include "Fundamentals/Basics/ITag.h"

namespace Implementations::Equipments {

/// Equipped slots.
class EquipmentsTag final : public Fundamentals::Tag<EquipmentsTag> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Equipments.EquipmentsTag, Game";
};

}  // namespace Implementations::Equipments
