#pragma once

#include "Engine/Core/TypeRegistry.h"

namespace Implementations::Extensions {

/// Registers the helpers' component (`AnimatorEventsListener`), so that scenes and prefabs
/// can author it. Register the engine's scene types first. Registering again does nothing.
void RegisterExtensionsTypes(Engine::TypeRegistry& registry);

}  // namespace Implementations::Extensions
