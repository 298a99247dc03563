#pragma once

#include "Engine/Core/TypeRegistry.h"

namespace Implementations::Units {

/// Registers the enemy controllers, the components that own the enemies' state graphs,
/// and the small enemy components beside them.
/// The unit states and their conditions are built in code by those controllers and are
/// not registered. Registers the unit types first; registering again does nothing.
void RegisterUnitStatesTypes(Engine::TypeRegistry& registry);

}  // namespace Implementations::Units
