#pragma once

namespace Engine {

class TypeRegistry;

/// Registers the navigation components under their stable names ("Engine.Class,
/// Engine"). Call it after `RegisterSceneTypes`.
void RegisterNavigationTypes(TypeRegistry& registry);

}  // namespace Engine
