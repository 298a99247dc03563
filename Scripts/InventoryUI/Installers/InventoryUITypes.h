#pragma once

#include "Engine/Core/TypeRegistry.h"

namespace Implementations::InventoryUI {

/// Registers the inventory screen's services, installers and views, after the inventories and the UI.
void RegisterInventoryUITypes(Engine::TypeRegistry& registry);

}  // namespace Implementations::InventoryUI
