#pragma once

#include "Engine/Core/TypeRegistry.h"

namespace Implementations::Data {

/// Registers the registry's provider components, so that scenes can author them. Register
/// the engine's scene and path types first (`Engine::RegisterSceneTypes`,
/// `Engine::RegisterPathTypes`). Registering again does nothing.
void RegisterDataTypes(Engine::TypeRegistry& registry);

}  // namespace Implementations::Data
