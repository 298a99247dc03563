#pragma once

#include "Engine/Core/TypeRegistry.h"

namespace Implementations::VFX {

/// Registers the pooled particle effect ("Implementations.VFX.ParticleInstance, Game")
/// and its instantiate contracts; registers the scene objects and particles first.
void RegisterVFXTypes(Engine::TypeRegistry& registry);

}  // namespace Implementations::VFX
