#pragma once

#include "Engine/Core/TypeRegistry.h"

namespace Implementations::Game {

/// Registers the game manager's installer and its events provider. Register the
/// engine's types first; registering again does nothing.
void RegisterGameManagerTypes(Engine::TypeRegistry& registry);

}  // namespace Implementations::Game
