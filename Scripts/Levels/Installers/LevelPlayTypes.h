#pragma once

#include "Engine/Core/TypeRegistry.h"

namespace Implementations::Levels {

/// Registers level progress and in-level drops.
void RegisterLevelPlayTypes(Engine::TypeRegistry& registry);

}  // namespace Implementations::Levels
