#pragma once

#include "Engine/Core/TypeRegistry.h"

namespace Implementations::Combat {

/// Registers the combat attributes (death, movement speed, combat target) and the
/// projectile contract attribute. Registers the characteristics and the pooled
/// scene objects first; registering again does nothing.
void RegisterCombatTypes(Engine::TypeRegistry& registry);

}  // namespace Implementations::Combat
