#pragma once

#include <string_view>

#include "Vocabulary/Attributes/AttributeKinds.h"

namespace Implementations::Combat {

/// The death marker under `EffectsTag`: present means dead for units and destroyed
/// for projectiles and drops. Adding it starts the owner's death handling; the
/// owner's death handler takes it away when it is disabled, which revives a pooled
/// object. Implements `IAttribute` directly and compares by its own class.
class DeathAttribute : public DirectMarker<DeathAttribute> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Combat.DeathAttribute, Game";
};

}  // namespace Implementations::Combat
