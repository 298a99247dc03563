#pragma once

#include <string_view>

#include "Fundamentals/Basics/ITag.h"

namespace Implementations::Gameplay {

/// Effect markers that request or announce something.
class EffectsTag final : public Fundamentals::Tag<EffectsTag> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Gameplay.EffectsTag, Game";
};

}  // namespace Implementations::Gameplay
