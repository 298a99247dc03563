#pragma once

namespace Engine {

class TypeRegistry;

/// Registers the rendering stand-ins under their stable names ("Engine.Class,
/// Engine"): materials and meshes (as `Engine.ISerializable`) and the renderer,
/// mesh filter, text label and camera components. Registers the scene types
/// first. Registering twice does nothing.
void RegisterRenderingTypes(TypeRegistry& registry);

}  // namespace Engine
