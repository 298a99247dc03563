#pragma once

#include "Engine/Core/TypeRegistry.h"

namespace Implementations::Units {

/// Registers the unit attributes, definitions, configuration, installer, unit
/// components and the unit instantiate contracts (and the death marker they
/// watch for and the unique id every unit carries). Registers the attribute
/// model and the pooled scene objects first; registering again does nothing.
void RegisterUnitsTypes(Engine::TypeRegistry& registry);

}  // namespace Implementations::Units
