#pragma once

#include <string_view>

#include "Combat/Specifics/Providers/AbstractDamageProvider.h"

#include "Engine/Core/Registered.h"

namespace Implementations::Combat {

/// A provider that deals hits only when other code asks it to (explosions, burning zones,
/// direct close attacks, lasers).
class SimpleDamageProvider : public Engine::Registered<SimpleDamageProvider, AbstractDamageProvider> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Combat.SimpleDamageProvider, Game";
};

}  // namespace Implementations::Combat
