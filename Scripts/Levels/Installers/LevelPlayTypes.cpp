/*
 * Enters the types of level progress and in-level drops into the type registry in one call:
 * installers, configurations, the drop marker attribute, the enemy death handler and the gameplay
 * controller.
 */
#include "Levels/Installers/LevelPlayTypes.h"

#include "Engine/Scene/ComponentRegistry.h"
#include "Events/Basics/EventsManager.h"
#include "Gameplay/Basics/GameplayManager.h"
#include "Gameplay/Specifics/Controllers/GameplayController.h"
#include "Levels/Basics/GameplayDropConfig.h"
#include "Levels/Basics/LevelsManager.h"
#include "Levels/Installers/GameplayDropManagerInstaller.h"
#include "Levels/Installers/ProgressLevelManagerInstaller.h"
#include "Levels/Specifics/EnemyDeathDropHandler.h"
#include "Levels/Specifics/GameplayDropManager.h"
#include "Levels/Specifics/GameplayLoopDropConfig.h"
#include "Levels/Specifics/ProgressLevelConfig.h"
#include "Levels/Specifics/ProgressLevelManager.h"
#include "Levels/Specifics/WillDropItemAttribute.h"
#include "Units/Basics/UnitsManager.h"

namespace Implementations::Levels {

void RegisterLevelPlayTypes(Engine::TypeRegistry& registry) {
  // The managers behind the two installers aren't listed, as the installers register those with
  // the container instead. The controller is qualified because it lives in the sibling `Gameplay`
  // namespace.
  Engine::RegisterTypes<ProgressLevelConfig, ProgressLevelManagerInstaller, GameplayDropConfig, GameplayLoopDropConfig,
                        GameplayDropManagerInstaller, WillDropItemAttribute, EnemyDeathDropHandler,
                        Gameplay::GameplayController>(registry);
}

}  // namespace Implementations::Levels
