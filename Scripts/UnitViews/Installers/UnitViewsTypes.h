#pragma once

#include "Engine/Core/TypeRegistry.h"

namespace Implementations::UnitViews {

/// Registers the views that hang on units (health bars, damage numbers, the billboard)
/// and their pooled text, as components.
void RegisterUnitViewsTypes(Engine::TypeRegistry& registry);

}  // namespace Implementations::UnitViews
