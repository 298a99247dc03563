#pragma once

namespace Engine {

class TypeRegistry;

/// Registers the particle content types under their stable names: emitter settings and
/// the `ParticleSystem` component (as `Engine.Component`, registered here too when it is
/// not yet). Registering twice does nothing.
void RegisterParticleTypes(TypeRegistry& registry);

}  // namespace Engine
