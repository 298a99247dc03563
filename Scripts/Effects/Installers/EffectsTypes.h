#pragma once

#include "Engine/Core/TypeRegistry.h"

namespace Implementations::Effects {

/// Registers the effect handlers (blood, whiteness flash, shells, death effects and
/// decals) as components; registers the effects, combat and factories types first.
void RegisterEffectsTypes(Engine::TypeRegistry& registry);

}  // namespace Implementations::Effects
