#pragma once

#include "Engine/Core/TypeRegistry.h"

namespace Implementations::Gameplay {

/// Registers the gameplay tags (variables, parameters, effects, statuses). Registers the
/// attribute model first; registering again does nothing.
void RegisterGameplayTypes(Engine::TypeRegistry& registry);

}  // namespace Implementations::Gameplay
