#pragma once

#include "Engine/Core/TypeRegistry.h"

namespace Implementations::Characteristics {

/// Registers the characteristics with their stable "$type" names
/// ("Implementations.Characteristics.PercentCharacteristicAttribute, Game"),
/// after the attribute model they build on. Registering again does nothing.
void RegisterCharacteristicsTypes(Engine::TypeRegistry& registry);

}  // namespace Implementations::Characteristics
