#pragma once

#include "Engine/Core/TypeRegistry.h"

namespace Implementations::Fundamentals {

/// Registers the pooled scene objects, the scene object contract attribute
/// ("Implementations.Fundamentals.SceneObject, Game", ...AttributableSceneObject,
/// ...SceneObjectContractAttribute) and the contracts over `SceneObject`, after
/// the attribute model and the asset service. The combat code registers the
/// projectile contract attribute. Registering again does nothing.
void RegisterSceneObjectTypes(Engine::TypeRegistry& registry);

}  // namespace Implementations::Fundamentals
