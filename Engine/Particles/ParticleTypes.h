#pragma once

namespace Engine {

class TypeRegistry;

/// Registers the particle content types under their stable names. Registering twice does nothing.
void RegisterParticleTypes(TypeRegistry& registry);

}  // namespace Engine
