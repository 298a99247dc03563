#pragma once

#include <string_view>

#include "Fundamentals/Basics/AbstractAttribute.h"

namespace Implementations::Units {

/// While present under `EffectsTag`, hits on the unit deal no damage.
class ImmortalEffectAttribute : public Fundamentals::AbstractAttribute<ImmortalEffectAttribute> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Units.ImmortalEffectAttribute, Game";
};

}  // namespace Implementations::Units
