#pragma once

#include <string_view>

#include "Fundamentals/Basics/ITag.h"

namespace Implementations::Fundamentals {

/// The fixed description of a kind of thing, mostly on configuration records.
class StaticsTag final : public Fundamentals::Tag<StaticsTag> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Fundamentals.StaticsTag, Game";
};

}  // namespace Implementations::Fundamentals
