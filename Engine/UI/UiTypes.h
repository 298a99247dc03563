#pragma once

#include "Engine/Core/TypeRegistry.h"

namespace Engine {

/// Registers the UI canvas's component types ("Engine.<Class>, Engine"). Registering again does nothing.
void RegisterUiTypes(TypeRegistry& registry);

}  // namespace Engine
