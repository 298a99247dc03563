#pragma once

namespace Engine {

class TypeRegistry;

/// Registers the physics components under their stable names ("Engine.Class,
/// Engine") so that content can name them. Call it after `RegisterSceneTypes`.
void RegisterPhysicsTypes(TypeRegistry& registry);

}  // namespace Engine
