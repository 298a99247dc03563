#pragma once

#include "Engine/Core/TypeRegistry.h"

namespace Implementations::Customizations {

/// Registers the room customisations, their configuration, scene object and installer.
void RegisterCustomizationsTypes(Engine::TypeRegistry& registry);

}  // namespace Implementations::Customizations
