#pragma once

#include "Engine/Core/TypeRegistry.h"

namespace Implementations::Purchases {

/// Registers the prices, their handlers and the purchases installers, after the inventories.
void RegisterPurchasesTypes(Engine::TypeRegistry& registry);

}  // namespace Implementations::Purchases
