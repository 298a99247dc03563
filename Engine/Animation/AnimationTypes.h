#pragma once

namespace Engine {

class TypeRegistry;

/// Registers the animation content types (controllers and clips) under their stable
/// names, with `Engine.ISerializable` as their base. Registering twice does nothing.
void RegisterAnimationTypes(TypeRegistry& registry);

}  // namespace Engine
