#include "Units/Installers/MovementTypes.h"

#include "Engine/Scene/ComponentRegistry.h"
#include "Units/Installers/UnitsTypes.h"
#include "Units/Specifics/Movement/MovePointAttributeHandler.h"

namespace Implementations::Units {

void RegisterMovementTypes(Engine::TypeRegistry& registry) {
  RegisterUnitsTypes(registry);
  Engine::RegisterTypes<MovePointAttributeHandler>(registry);
}

}  // namespace Implementations::Units
