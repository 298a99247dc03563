#pragma once

#include "Engine/Core/TypeRegistry.h"

namespace Implementations::DpsManager {

/// Registers the damage statistics' data record, the damage-source attribute and the
/// installer. Register the engine's types and the attribute model first
/// (`RegisterFundamentalsTypes`). Registering again does nothing.
void RegisterDpsManagerTypes(Engine::TypeRegistry& registry);

}  // namespace Implementations::DpsManager
