/*
 * Adds the movement handlers and the position controllers to the registry it is given, after the
 * unit types they sit on top of. It keeps no state, so the result depends only on that registry.
 */
#include "Units/Installers/MovementTypes.h"

#include "Engine/Scene/ComponentRegistry.h"
#include "Units/Installers/UnitsTypes.h"
#include "Units/Specifics/Movement/DashAttributeHandler.h"
#include "Units/Specifics/Movement/InputAxisAttributeHandler.h"
#include "Units/Specifics/Movement/MoveDirectionAttributeHandler.h"
#include "Units/Specifics/Movement/MovePointAttributeHandler.h"
#include "Units/Specifics/Movement/NavigationMoveDirectionHandler.h"
#include "Units/Specifics/Movement/WaveMovePointAttributeHandler.h"
#include "Units/Specifics/Paths/BarricadeController.h"
#include "Units/Specifics/Paths/DashTargetPositionController.h"
#include "Units/Specifics/Paths/DashTargetPositionControllerProvider.h"
#include "Units/Specifics/Paths/SpawnablePathPositionAttributeController.h"
#include "Vocabulary/Attributes/GameplayPositions.h"

namespace Implementations::Units {

void RegisterMovementTypes(Engine::TypeRegistry& registry) {
  // This call brings in the unit types together with their own prerequisites, so a caller needs no
  // separate units call.
  RegisterUnitsTypes(registry);
  Engine::RegisterTypes<MovePointAttributeHandler, DashAttributeHandler, MoveDirectionAttributeHandler,
                        NavigationMoveDirectionHandler, InputAxisAttributeHandler, WaveMovePointAttributeHandler>(registry);
  // No include is named after MoveTargetPositionController or DashZoneController; their
  // declarations arrive through other headers here, so check that before dropping one that looks
  // unused.
  Engine::RegisterTypes<MoveTargetPositionController, DashZoneController, DashTargetPositionController,
                        DashTargetPositionControllerProvider, BarricadeController>(registry);
}

}  // namespace Implementations::Units
