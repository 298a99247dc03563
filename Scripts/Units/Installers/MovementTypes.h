#pragma once

#include "Engine/Core/TypeRegistry.h"

namespace Implementations::Units {

/// Registers the movement handlers, the path-position components and the input axis
/// attribute. Registers the units first; registering again does nothing.
void RegisterMovementTypes(Engine::TypeRegistry& registry);

}  // namespace Implementations::Units
