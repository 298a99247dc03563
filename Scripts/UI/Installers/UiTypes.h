#pragma once

#include "Engine/Core/TypeRegistry.h"

namespace Implementations::UI {

/// Registers the loading screen (a component class, "Implementations.UI.LoadingScreen, Game")
/// and the stand-in UI manager's installer. Registering again does nothing.
void RegisterUiTypes(Engine::TypeRegistry& registry);

}  // namespace Implementations::UI
