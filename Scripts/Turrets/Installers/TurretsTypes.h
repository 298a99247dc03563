#pragma once

#include "Engine/Core/TypeRegistry.h"

namespace Implementations::Turrets {

/// Registers the player's companion slots, turret controllers, rotators and shoot
/// handlers, after the combat and units types they build on.
void RegisterTurretsTypes(Engine::TypeRegistry& registry);

}  // namespace Implementations::Turrets
