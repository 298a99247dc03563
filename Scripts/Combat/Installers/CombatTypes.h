#pragma once

#include "Engine/Core/TypeRegistry.h"

namespace Implementations::Combat {

/// Registers the combat attribute catalogue: the gameplay attributes and the
/// combat attributes ("Implementations.Combat.<Class>, Game") and the equipment
/// characteristics ("Implementations.Equipments.<Class>, Game"), and the projectile
/// contract attribute. Registers the
/// attribute model and the characteristics first; registering again does nothing.
void RegisterCombatTypes(Engine::TypeRegistry& registry);

/// Registers the device classes, their instantiate contracts and the device
/// handlers units carry, and the projectile class; part of `RegisterCombatTypes`.
void RegisterDeviceTypes(Engine::TypeRegistry& registry);

}  // namespace Implementations::Combat
