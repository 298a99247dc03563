#pragma once

#include "Engine/Core/TypeRegistry.h"

namespace Implementations::Factories {

/// Registers the factories registry, its installer and the factories
/// ("Implementations.Factories.<Class>, Game"); registers the units, devices and
/// particle effects they make first.
void RegisterFactoriesTypes(Engine::TypeRegistry& registry);

}  // namespace Implementations::Factories
