#pragma once

#include "Engine/Core/TypeRegistry.h"

namespace Implementations::Gameplay {

/// Registers the level run's types: the run flags' installer, the wave records, the
/// level's behaviour steps and its components. Registers the gameplay tags first;
/// registering again does nothing.
void RegisterLevelRunTypes(Engine::TypeRegistry& registry);

}  // namespace Implementations::Gameplay
