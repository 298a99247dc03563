#pragma once

#include "Engine/Core/TypeRegistry.h"

namespace Implementations::Levels {

/// Registers the levels manager's installer, its configurations and the level records.
/// Registers the rewards (and through them the attribute model) first; registering
/// again does nothing.
void RegisterLevelsTypes(Engine::TypeRegistry& registry);

}  // namespace Implementations::Levels
