#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Implementations::Gear {

/// Registers the player's equipment handlers and controller, and in Debug builds the
/// developer tools; kept apart from the gear's records because each handler's
/// registration needs the full definition of every manager it is constructed with.
void RegisterGearHandlerTypes(Engine::TypeRegistry& registry);

}  // namespace Implementations::Gear
