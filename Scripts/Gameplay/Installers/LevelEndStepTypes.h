#pragma once

#include "Engine/Core/TypeRegistry.h"

namespace Implementations::Gameplay {

/// Registers the level run's reload step and its level-end analytics steps (called by
/// `RegisterLevelRunTypes`, after the step interface they implement).
void RegisterLevelEndStepTypes(Engine::TypeRegistry& registry);

}  // namespace Implementations::Gameplay
