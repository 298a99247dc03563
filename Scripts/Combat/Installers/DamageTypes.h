#pragma once

#include "Engine/Core/TypeRegistry.h"

namespace Implementations::Combat {

/// Registers the attack record, the damage provider and receiver interfaces and components,
/// the explosion handlers, the direct-hit close attack and the overlap-sphere detector. Needs `RegisterCombatTypes` first; registering again does nothing.
void RegisterDamageTypes(Engine::TypeRegistry& registry);

}  // namespace Implementations::Combat
