#include "Gameplay/Installers/LevelRunTypes.h"

#include "Engine/Scene/ComponentRegistry.h"
#include "Gameplay/Basics/GameplayBehavioursController.h"
#include "Gameplay/Installers/AnalyticsServiceInstaller.h"
#include "Gameplay/Installers/GameplayManagerInstaller.h"
#include "Gameplay/Installers/LevelRunDirectorInstaller.h"
#include "Gameplay/Specifics/Behaviours/ActivateSceneObjectsBehaviour.h"
#include "Gameplay/Specifics/Behaviours/BeginSpawnEnemiesBehaviour.h"
#include "Gameplay/Specifics/Behaviours/DelayBehaviour.h"
#include "Gameplay/Specifics/Behaviours/EndGameplayBehaviour.h"
#include "Gameplay/Specifics/Behaviours/IncreaseLevelBehaviour.h"
#include "Gameplay/Specifics/Behaviours/LevelEndAnalyticsBehaviour.h"
#include "Gameplay/Specifics/Behaviours/LoadUIElementBehaviour.h"
#include "Gameplay/Specifics/Behaviours/PlayAudioBehaviour.h"
#include "Gameplay/Specifics/Behaviours/ReloadLevelBehaviour.h"
#include "Gameplay/Specifics/Behaviours/ResetDpsBehaviour.h"
#include "Gameplay/Specifics/Behaviours/StartGameplayBehaviour.h"
#include "Gameplay/Specifics/Behaviours/StartLevelAnalyticsBehaviour.h"
#include "Gameplay/Specifics/Behaviours/WaitGameplayStartBehaviour.h"
#include "Gameplay/Specifics/Player/BarricadeOwnerBinder.h"
#include "Gameplay/Specifics/Player/DeviceRotator.h"
#include "Gameplay/Specifics/Player/PlayerCombatController.h"
#include "Gameplay/Specifics/Preloading/AssetsPreloader.h"
#include "Levels/Basics/SpawnConfig.h"
#include "Vocabulary/Installers/GameplayTypes.h"
#include "Vocabulary/Interfaces/IGameplayBehaviour.h"

namespace Implementations::Gameplay {

void RegisterLevelRunTypes(Engine::TypeRegistry& registry) {
  RegisterGameplayTypes(registry);
  Engine::RegisterTypes<GameplayManagerInstaller, AnalyticsServiceInstaller, LevelRunDirectorInstaller, SpawnConfig,
                        IGameplayBehaviour, ActivateSceneObjectsBehaviour, DelayBehaviour, StartGameplayBehaviour,
                        EndGameplayBehaviour, WaitGameplayStartBehaviour, ResetDpsBehaviour,
                        StartLevelAnalyticsBehaviour, IncreaseLevelBehaviour, ReloadLevelBehaviour,
                        LoadUIElementBehaviour, PlayAudioBehaviour, BeginSpawnEnemiesBehaviour, GameplayBehavioursController,
                        PlayerCombatController, DeviceRotator, BarricadeOwnerBinder, AssetsPreloader>(registry);
  Engine::RegisterTypes<WinLevelAnalyticsBehaviour, LoseLevelAnalyticsBehaviour>(registry);
}

}  // namespace Implementations::Gameplay
