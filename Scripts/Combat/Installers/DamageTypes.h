#pragma once

#include "Engine/Core/TypeRegistry.h"

namespace Implementations::Combat {

/// Registers the attack record, the damage provider and receiver interfaces and components,
/// and the explosion handlers. Needs `RegisterCombatTypes` first; registering again does nothing.
void RegisterDamageTypes(Engine::TypeRegistry& registry);

}  // namespace Implementations::Combat
