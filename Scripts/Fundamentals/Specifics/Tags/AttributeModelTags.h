#pragma once

#include <string_view>

#include "Fundamentals/Basics/ITag.h"

// The attribute model's own tags. Tags have no members of their own, so they
// share this catalogue header.

namespace Implementations::Fundamentals {

/// The fixed description of a kind of thing, mostly on configuration records.
class StaticsTag final : public Fundamentals::Tag<StaticsTag> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Fundamentals.StaticsTag, Game";
};

/// Values that change during play on an owned item, an attack or a unit.
class DynamicsTag final : public Fundamentals::Tag<DynamicsTag> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Fundamentals.DynamicsTag, Game";
};

}  // namespace Implementations::Fundamentals
