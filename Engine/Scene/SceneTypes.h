#pragma once

namespace Engine {

class TypeRegistry;

/// Registers the scene, content and rendering types under their stable names
/// ("Engine.Class, Engine"): the serializable base, components, prefabs,
/// materials, meshes and the rendering stand-ins. Call it once at start-up,
/// before the types of other modules that build on them.
void RegisterSceneTypes(TypeRegistry& registry);

}  // namespace Engine
