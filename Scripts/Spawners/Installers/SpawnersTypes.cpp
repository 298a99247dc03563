/*
 * Adds the wave spawner and the enemy weapon binder to the type registry the caller passes in; it
 * keeps no state, so the effect lies wholly in that registry.
 */
#include "Spawners/Installers/SpawnersTypes.h"

#include "Engine/Scene/ComponentRegistry.h"
#include "Events/Basics/EventsManager.h"
#include "Levels/Basics/LevelsManager.h"
#include "Levels/Specifics/GameplayDropManager.h"
#include "Spawners/Specifics/EnemiesSpawnController.h"
#include "Spawners/Specifics/EnemyWeaponBinder.h"
#include "Units/Basics/UnitsManager.h"
#include "Units/Specifics/Components/IUnitsFactory.h"

namespace Implementations::Spawners {

void RegisterSpawnersTypes(Engine::TypeRegistry& registry) { 
  Engine::RegisterTypes<EnemiesSpawnController, EnemyWeaponBinder>(registry);
 }

}  // namespace Implementations::Spawners
