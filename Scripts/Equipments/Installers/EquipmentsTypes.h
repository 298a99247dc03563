#pragma once

#include "Engine/Core/TypeRegistry.h"

namespace Implementations::Equipments {

/// Registers the equipment tags (characteristics, equipments). Registers the attribute
/// model first; registering again does nothing.
void RegisterEquipmentsTypes(Engine::TypeRegistry& registry);

}  // namespace Implementations::Equipments
