#pragma once

namespace Engine {

class TypeRegistry;

/// Registers the scene types under their stable names ("Engine.Class, Engine"):
/// the serializable base, `Component`, `Transform` and `GameObject`. Call it once
/// at start-up, before the types of other modules that build on them.
/// Registering twice does nothing.
void RegisterSceneTypes(TypeRegistry& registry);

}  // namespace Engine
