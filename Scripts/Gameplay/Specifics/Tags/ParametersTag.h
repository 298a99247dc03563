#pragma once

#include <string_view>

#include "Fundamentals/Basics/ITag.h"

namespace Implementations::Gameplay {

/// Bindings to scene parts and spawn parameters.
class ParametersTag final : public Fundamentals::Tag<ParametersTag> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Gameplay.ParametersTag, Game";
};

}  // namespace Implementations::Gameplay
