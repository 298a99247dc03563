#pragma once

#include "Engine/Core/TypeRegistry.h"

namespace Implementations::Fundamentals {

/// The module written after the comma of every saved "$type" of the game.
inline constexpr const char* kGameModule = "Game";

/// Registers the attribute model with its stable "$type" names: the interfaces,
/// its own two tags, the containers and the attribute classes. The name of a class
/// is its namespace and class joined by points, a comma, a blank and the module:
/// "Implementations.Fundamentals.IntAttribute, Game". Registering again does nothing.
void RegisterFundamentalsTypes(Engine::TypeRegistry& registry);

}  // namespace Implementations::Fundamentals
