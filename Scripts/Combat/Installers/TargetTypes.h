#pragma once

#include "Engine/Core/TypeRegistry.h"

namespace Implementations::Combat {

/// Registers the combat target, the target controllers, the zone scanners and the
/// aggro effect handlers. Needs `RegisterCombatTypes` first; registering again does nothing.
void RegisterTargetTypes(Engine::TypeRegistry& registry);

}  // namespace Implementations::Combat
