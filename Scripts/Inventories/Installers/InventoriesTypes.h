#pragma once

#include "Engine/Core/TypeRegistry.h"

namespace Implementations::Inventories {

/// Registers the inventories' configuration and installer, after the items.
void RegisterInventoriesTypes(Engine::TypeRegistry& registry);

}  // namespace Implementations::Inventories
