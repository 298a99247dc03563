#pragma once

#include "Engine/Core/TypeRegistry.h"

namespace Implementations::Menus {

/// Registers the menu screens' types ("Implementations.Menus.<Class>, Game") after the UI,
/// cases, offers and loading types. Registering again does nothing.
void RegisterMenusTypes(Engine::TypeRegistry& registry);

}  // namespace Implementations::Menus
