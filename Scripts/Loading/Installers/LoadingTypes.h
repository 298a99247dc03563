#pragma once

#include "Engine/Core/TypeRegistry.h"

namespace Implementations::Loading {

/// Registers the scene flow's content classes ("Implementations.Loading.LoadingConfig, Game",
/// ...LoadingData, ...LoadingParameters) and its installer, after the asset
/// manager's, the scene objects' and the UI stand-in's types. Registering again does nothing.
void RegisterLoadingTypes(Engine::TypeRegistry& registry);

}  // namespace Implementations::Loading
