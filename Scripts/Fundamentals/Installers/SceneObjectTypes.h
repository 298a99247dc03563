#pragma once

#include "Engine/Core/TypeRegistry.h"

namespace Implementations::Fundamentals {

/// Registers the pooled scene objects, the scene object and objectification
/// contract attributes ("Implementations.Fundamentals.SceneObject, Game",
/// ...AttributableSceneObject, ...SceneObjectContractAttribute,
/// ...ObjectificationAttribute) and the contracts over `SceneObject`, after
/// the attribute model and the asset service. The combat code registers the
/// projectile contract attribute. Registering again does nothing.
void RegisterSceneObjectTypes(Engine::TypeRegistry& registry);

}  // namespace Implementations::Fundamentals
