#pragma once

#include "Engine/Core/TypeRegistry.h"

namespace Implementations::UI {

/// Registers the UI's effects and attribute views, after the elements and data views they build
/// on (called last by `RegisterUiTypes`).
void RegisterUiViewTypes(Engine::TypeRegistry& registry);

}  // namespace Implementations::UI
