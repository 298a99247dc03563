/*
 * Adds the buff handler to the type registry in a single call and pulls in no other types.
 */
#include "Turrets/Installers/BuffTypes.h"

#include "Engine/Scene/ComponentRegistry.h"
#include "Turrets/Specifics/Buff/DeviceUseBuffEffectAttributeHandler.h"

namespace Implementations::Turrets {

void RegisterBuffTypes(Engine::TypeRegistry& registry) {
  Engine::RegisterTypes<DeviceUseBuffEffectAttributeHandler>(registry);
}

}  // namespace Implementations::Turrets
