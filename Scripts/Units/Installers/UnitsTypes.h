#pragma once

#include "Engine/Core/TypeRegistry.h"

namespace Implementations::Units {

/// Registers the unit attributes, definitions, configuration, installer and unit
/// components (and the death marker they watch for). Registers the attribute
/// model and the pooled scene objects first; registering again does nothing.
void RegisterUnitsTypes(Engine::TypeRegistry& registry);

}  // namespace Implementations::Units
