#pragma once

#include "Engine/Core/TypeRegistry.h"

namespace Implementations::AI {

/// Registers the condition interface and the conditions content can author
/// (and, or, not, true, false, key pressed), so that condition lists read from JSON.
/// Register the engine's types first. Registering again does nothing.
void RegisterAIStateMachineTypes(Engine::TypeRegistry& registry);

}  // namespace Implementations::AI
