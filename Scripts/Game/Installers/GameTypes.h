#pragma once

#include "Engine/Core/TypeRegistry.h"

namespace Implementations::Game {

/// Registers every type of the application core: the start-up chain, the
/// installers, the save store, the bus, the levels and the playtime.
void RegisterApplicationCoreTypes(Engine::TypeRegistry& registry);

/// Registers every game type, module by module, after the engine's own types.
void RegisterGameTypes(Engine::TypeRegistry& registry);

}  // namespace Implementations::Game
