#pragma once

#include "Engine/Core/TypeRegistry.h"

namespace Services::Purchases {

/// Registers the price interfaces and the service installer. Registers
/// the attribute model and the injection types first; registering again does nothing.
void RegisterPurchaseServicesTypes(Engine::TypeRegistry& registry);

}  // namespace Services::Purchases
