#pragma once

#include "Engine/Core/TypeRegistry.h"

namespace Implementations::Combat {

/// Registers the weapon kinds and the handlers that fire them, time their reloads and
/// attacks and present them on their owners. Call after `RegisterCombatTypes`, which
/// registers the devices these build on; registering again does nothing.
void RegisterWeaponTypes(Engine::TypeRegistry& registry);

}  // namespace Implementations::Combat
