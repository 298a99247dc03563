#pragma once

#include "Engine/Core/TypeRegistry.h"

namespace Implementations::Gameplay {

/// Registers the player's combat controller, the device rotator, the barricade binder and the
/// assets preloader (called by `RegisterLevelRunTypes`).
void RegisterLevelPlayerTypes(Engine::TypeRegistry& registry);

}  // namespace Implementations::Gameplay
