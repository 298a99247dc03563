#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Implementations::Combat {

/// Registers the projectile components (movers, collision detectors, death handling)
/// after the combat types they build on.
void RegisterProjectileTypes(Engine::TypeRegistry& registry);

}  // namespace Implementations::Combat
