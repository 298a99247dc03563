#pragma once

#include "Engine/Core/TypeRegistry.h"

namespace Implementations::Characters {

/// Registers the character attribute, definitions, configuration, installer and
/// handler. Registers the attribute model first; registering again does nothing.
void RegisterCharactersTypes(Engine::TypeRegistry& registry);

}  // namespace Implementations::Characters
