#pragma once

#include "Engine/Core/TypeRegistry.h"

namespace Implementations::Assets {

/// Registers the asset manager's installer ("Implementations.Assets.AssetsManagerInstaller, Game")
/// after the asset service's types. Registering again does nothing.
void RegisterAssetsTypes(Engine::TypeRegistry& registry);

}  // namespace Implementations::Assets
