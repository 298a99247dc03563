#pragma once

#include <string_view>

#include "Fundamentals/Basics/AbstractAttribute.h"

namespace Implementations::Combat {

/// The death marker: added under `EffectsTag` once per life of an attributable
/// scene object; the object's death handler takes it away when it is disabled.
class DeathAttribute : public Fundamentals::AbstractAttribute<DeathAttribute> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Combat.DeathAttribute, Game";
};

}  // namespace Implementations::Combat
