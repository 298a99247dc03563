#pragma once

namespace Engine {

class TypeRegistry;

/// Registers the animation content types under their stable names: controllers and
/// clips (as `Engine.ISerializable`) and the `Animator` component (as `Engine.Component`,
/// registered here too when it is not yet). Registering twice does nothing.
void RegisterAnimationTypes(TypeRegistry& registry);

}  // namespace Engine
