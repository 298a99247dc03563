/*
 * Registers the types a level scene needs for progress, drops and its controller, in an order that
 * follows their dependencies. Configurations, installers and death handling come first, then the
 * whole set of run types, then the drop components. At the end `GameplayDrop` also gets its
 * instantiate contracts from the assets service.
 */
#include "Gameplay/Installers/LevelPlayTypes.h"

#include "Engine/Scene/ComponentRegistry.h"
#include "Events/Basics/EventsManager.h"
#include "Gameplay/Basics/GameplayManager.h"
#include "Gameplay/Installers/LevelRunTypes.h"
#include "Gameplay/Specifics/Controllers/GameplayController.h"
#include "Levels/Basics/GameplayDropConfig.h"
#include "Levels/Basics/LevelsManager.h"
#include "Levels/Installers/GameplayDropManagerInstaller.h"
#include "Levels/Installers/ProgressLevelManagerInstaller.h"
#include "Levels/Specifics/Drops/DropDeathHandler.h"
#include "Levels/Specifics/Drops/GameplayDrop.h"
#include "Levels/Specifics/Drops/GameplayDropController.h"
#include "Levels/Specifics/Drops/ReceiveDropBehaviour.h"
#include "Levels/Specifics/EnemyDeathDropHandler.h"
#include "Levels/Specifics/GameplayDropManager.h"
#include "Levels/Specifics/GameplayLoopDropConfig.h"
#include "Levels/Specifics/ProgressLevelConfig.h"
#include "Levels/Specifics/ProgressLevelManager.h"
#include "Levels/Specifics/WillDropItemAttribute.h"
#include "Services/Assets/Installers/AssetsServiceTypes.h"
#include "Units/Basics/UnitsManager.h"

namespace Implementations::Levels {

void RegisterLevelPlayTypes(Engine::TypeRegistry& registry) {
  Engine::RegisterTypes<ProgressLevelConfig, ProgressLevelManagerInstaller, GameplayDropConfig, GameplayLoopDropConfig,
                        GameplayDropManagerInstaller, WillDropItemAttribute, EnemyDeathDropHandler,
                        Gameplay::GameplayController>(registry);
  // This call also brings in the fundamentals, the gameplay tags, the level-end steps and the
  // player types, so callers need not register those separately.
  Gameplay::RegisterLevelRunTypes(registry);  // the base of the drop collection step
  // Keep this list below the run types, since merging it into the first one would put a step ahead
  // of its base.
  Engine::RegisterTypes<GameplayDrop, GameplayDropController, DropDeathHandler, ReceiveDropBehaviour>(registry);
  ::Services::Assets::RegisterInstantiateContracts<GameplayDrop>(registry);
}

}  // namespace Implementations::Levels
