#pragma once

#include "Engine/Core/TypeRegistry.h"

namespace Implementations::MenuTutorial {

/// Registers the menu tutorial's controllers ("Implementations.MenuTutorial.<Class>, Game")
/// after the tutorial's, the menus' and the inventory's types. Registering again does nothing.
void RegisterMenuTutorialTypes(Engine::TypeRegistry& registry);

}  // namespace Implementations::MenuTutorial
