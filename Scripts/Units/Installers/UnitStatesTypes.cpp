/*
 * Adds the enemy controllers and their companion components to the given registry, on top of the
 * unit types. It holds no state of its own and passes the same registry to each step.
 */
#include "Units/Installers/UnitStatesTypes.h"

#include "Engine/Scene/ComponentRegistry.h"
#include "Units/Installers/UnitsTypes.h"
#include "Units/Specifics/Controllers/AbstractEnemyController.h"
#include "Units/Specifics/Controllers/BalloonEnemyController.h"
#include "Units/Specifics/Controllers/BomberEnemyController.h"
#include "Data/Basics/DataManager.h"
#include "Events/Basics/EventsManager.h"
#include "Units/Specifics/Controllers/BossEnemyController.h"
#include "Units/Specifics/Controllers/FootballEnemyController.h"
#include "Units/Specifics/Controllers/MeleeEnemyController.h"
#include "Units/Specifics/Controllers/RandomNavigationPriorityController.h"
#include "Units/Specifics/Controllers/RandomRunAnimController.h"
#include "Units/Specifics/Controllers/SkinController.h"
#include "Units/Specifics/Controllers/RangedEnemyController.h"

namespace Implementations::Units {

void RegisterUnitStatesTypes(Engine::TypeRegistry& registry) {
  // The movement registration makes this same call, so a registry that receives both sets passes
  // through the unit registration twice and relies on repeats being harmless.
  RegisterUnitsTypes(registry);
  // The list is explicit: a new controller class is not picked up until it is named here.
  Engine::RegisterTypes<AI::AbstractEnemyController, AI::MeleeEnemyController, AI::BalloonEnemyController,
                        AI::BossEnemyController, AI::BomberEnemyController, AI::FootballEnemyController,
                        AI::RangedEnemyController, AI::RandomNavigationPriorityController>(registry);
  Engine::RegisterTypes<AI::RandomRunAnimController, AI::SkinController>(registry);
}

}  // namespace Implementations::Units
