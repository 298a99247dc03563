#pragma once

#include "Engine/Core/TypeRegistry.h"

namespace Implementations::Database {

/// Registers the save store's installer, configuration and converter. Register the
/// engine's types first; registering again does nothing.
void RegisterDatabaseTypes(Engine::TypeRegistry& registry);

}  // namespace Implementations::Database
