#pragma once

#include "Engine/Core/TypeRegistry.h"

namespace Implementations::Fundamentals {

/// Registers the pooled scene objects and the contract attributes
/// ("Implementations.Fundamentals.SceneObject, Game", ...AttributableSceneObject,
/// ...SceneObjectContractAttribute, ...ProjectileContractAttribute) and the
/// contracts over `SceneObject`, after the attribute model and the asset
/// service. Registering again does nothing.
void RegisterSceneObjectTypes(Engine::TypeRegistry& registry);

}  // namespace Implementations::Fundamentals
