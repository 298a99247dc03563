#pragma once

#include "Engine/Core/TypeRegistry.h"

namespace Implementations::Events {

/// Registers the event bus's installer. Register the engine's types first; registering
/// again does nothing.
void RegisterEventsTypes(Engine::TypeRegistry& registry);

}  // namespace Implementations::Events
