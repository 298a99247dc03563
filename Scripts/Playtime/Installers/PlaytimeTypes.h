#pragma once

#include "Engine/Core/TypeRegistry.h"

namespace Implementations::Playtime {

/// Registers the playtime manager's installer. Register the engine's types first;
/// registering again does nothing.
void RegisterPlaytimeTypes(Engine::TypeRegistry& registry);

}  // namespace Implementations::Playtime
