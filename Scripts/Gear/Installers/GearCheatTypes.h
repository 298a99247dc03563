#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Implementations::Gear {

/// Registers the developer tools (equipment, inventory, win and case cheats); they exist
/// in Debug builds only, so in a Release build this registers nothing.
void RegisterGearCheatTypes(Engine::TypeRegistry& registry);

}  // namespace Implementations::Gear
