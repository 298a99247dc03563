#pragma once

namespace Engine {

class TypeRegistry;

/// Registers the content types under their stable names: `Engine.Prefab, Engine`.
/// Registers the scene types first. Registering twice does nothing.
void RegisterContentTypes(TypeRegistry& registry);

}  // namespace Engine
