#pragma once

#include "Engine/Core/TypeRegistry.h"

namespace Implementations::Status {

/// Registers operations, statuses and status effects with their "$type" names
/// ("Implementations.Status.<Class>, Game"). Needs the attribute model first.
void RegisterStatusTypes(Engine::TypeRegistry& registry);

}  // namespace Implementations::Status
