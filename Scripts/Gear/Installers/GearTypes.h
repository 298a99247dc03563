#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Implementations::Gear {

/// Registers the equipment slots, upgrade records, price attributes, the player's equipment
/// handlers and the installers; lets saved items carry their equipped marker.
void RegisterGearTypes(Engine::TypeRegistry& registry);

}  // namespace Implementations::Gear
