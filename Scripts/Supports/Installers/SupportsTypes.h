#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Implementations::Supports {

/// Registers the support controllers and the aggro controllers; after the unit and combat types.
void RegisterSupportsTypes(Engine::TypeRegistry& registry);

}  // namespace Implementations::Supports
