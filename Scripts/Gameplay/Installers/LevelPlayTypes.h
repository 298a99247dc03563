#pragma once

#include "Engine/Core/TypeRegistry.h"

namespace Implementations::Levels {

/// Registers level progress, in-level drops and the level scene's gameplay controller.
void RegisterLevelPlayTypes(Engine::TypeRegistry& registry);

}  // namespace Implementations::Levels
