#pragma once

#include "Engine/Core/TypeRegistry.h"

namespace Implementations::SupportsUI {

/// Registers the supports panel, its cards and the support upgrade popup, after the UI.
void RegisterSupportsUITypes(Engine::TypeRegistry& registry);

}  // namespace Implementations::SupportsUI
