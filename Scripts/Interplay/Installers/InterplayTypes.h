#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Implementations::Interplay {

/// Registers the interplay components, after the conditions and items they use.
void RegisterInterplayTypes(Engine::TypeRegistry& registry);

}  // namespace Implementations::Interplay
