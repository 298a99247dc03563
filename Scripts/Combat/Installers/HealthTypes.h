#pragma once

#include "Engine/Core/TypeRegistry.h"

namespace Implementations::Combat {

/// Registers the health and death handlers, the ragdoll and the enemy hit impact.
/// Needs `RegisterCombatTypes` first; registering again does nothing.
void RegisterHealthTypes(Engine::TypeRegistry& registry);

}  // namespace Implementations::Combat
