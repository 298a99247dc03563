#pragma once

#include "Engine/Core/TypeRegistry.h"

namespace Implementations::GameplayUI {

/// Registers the in-run screens' types ("Implementations.GameplayUI.<Class>, Game") after
/// the UI manager's. Registering again does nothing.
void RegisterGameplayUITypes(Engine::TypeRegistry& registry);

}  // namespace Implementations::GameplayUI
