#pragma once

#include <string_view>

#include "Fundamentals/Basics/ITag.h"

namespace Implementations::Fundamentals {

/// Values that change during play on an owned item, an attack or a unit.
class DynamicsTag final : public Fundamentals::Tag<DynamicsTag> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Fundamentals.DynamicsTag, Game";
};

}  // namespace Implementations::Fundamentals
