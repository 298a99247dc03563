#pragma once

#include "Engine/Core/TypeRegistry.h"

namespace Implementations::Units {

/// Registers the unit attributes, definitions, configuration, installer, unit
/// components and the unit instantiate contracts (and the unique id every unit
/// carries). Registers the attribute model, the pooled scene objects and the
/// combat attributes first; registering again does nothing.
void RegisterUnitsTypes(Engine::TypeRegistry& registry);

}  // namespace Implementations::Units
