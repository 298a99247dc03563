#pragma once

#include "Engine/Core/TypeRegistry.h"

namespace Implementations::Turrets {

/// Registers the buff tool's handler.
void RegisterBuffTypes(Engine::TypeRegistry& registry);

}  // namespace Implementations::Turrets
