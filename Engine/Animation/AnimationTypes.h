#pragma once

namespace Engine {

class TypeRegistry;

/// Registers the animation types under their stable names: controllers and clips (as
/// `Engine.ISerializable`) and the `Animator` component. Call it after
/// `RegisterSceneTypes`, which registers those bases. Registering twice does nothing.
void RegisterAnimationTypes(TypeRegistry& registry);

}  // namespace Engine
