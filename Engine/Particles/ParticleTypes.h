#pragma once

namespace Engine {

class TypeRegistry;

/// Registers the particle types under their stable names: emitter settings and the
/// `ParticleSystem` component. Call it after `RegisterSceneTypes`, which registers
/// `Engine.Component`. Registering twice does nothing.
void RegisterParticleTypes(TypeRegistry& registry);

}  // namespace Engine
