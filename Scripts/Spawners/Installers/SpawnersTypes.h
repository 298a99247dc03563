#pragma once

#include "Engine/Core/TypeRegistry.h"

namespace Implementations::Spawners {

/// Registers the wave spawner.
void RegisterSpawnersTypes(Engine::TypeRegistry& registry);

}  // namespace Implementations::Spawners
