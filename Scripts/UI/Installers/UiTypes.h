#pragma once

#include "Engine/Core/TypeRegistry.h"

namespace Implementations::UI {

/// Registers the UI manager's types ("Implementations.UI.<Class>, Game"): the
/// element, the layer container, the loading screen, the configuration, the
/// installer and the element contracts, after the engine's UI types and the
/// layout helpers. Registering again does nothing.
void RegisterUiTypes(Engine::TypeRegistry& registry);

}  // namespace Implementations::UI
