#pragma once

#include "Engine/Core/TypeRegistry.h"

namespace Implementations::Cases {

/// Registers the cases, their configuration, the case model and the installer, after the
/// reward service.
void RegisterCasesTypes(Engine::TypeRegistry& registry);

}  // namespace Implementations::Cases
