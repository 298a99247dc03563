#pragma once

#include "Engine/Core/TypeRegistry.h"

namespace Implementations::DpsManager {

/// Registers the damage statistics' data record and the damage-source attribute. Register the
/// attribute model first (`RegisterFundamentalsTypes`). Registering again does nothing.
void RegisterDpsManagerTypes(Engine::TypeRegistry& registry);

}  // namespace Implementations::DpsManager
