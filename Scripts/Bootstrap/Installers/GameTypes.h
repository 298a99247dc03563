#pragma once

#include "Engine/Core/TypeRegistry.h"

namespace Implementations::Bootstrap {

/// Registers every game type, module by module, then the start-up chain's own
/// components. Register the engine's types first (`Engine::RegisterEngineTypes`);
/// registering again does nothing.
void RegisterGameTypes(Engine::TypeRegistry& registry);

}  // namespace Implementations::Bootstrap
