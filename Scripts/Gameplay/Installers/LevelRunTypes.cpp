/*
 * Gathers the registration of everything a level run is built from into one entry point. It works
 * from the bottom up: tags and fundamentals, then installers, spawn configuration and behaviour
 * steps, and finally the level-end and player groups, which have functions of their own.
 * `RegisterLevelPlayTypes` calls it in turn before adding its drop components.
 */
#include "Gameplay/Installers/LevelRunTypes.h"

#include "Data/Basics/DataManager.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Gameplay/Basics/GameplayBehavioursController.h"
#include "Gameplay/Installers/AnalyticsServiceInstaller.h"
#include "Gameplay/Installers/GameplayManagerInstaller.h"
#include "Gameplay/Installers/LevelEndStepTypes.h"
#include "Gameplay/Installers/LevelPlayerTypes.h"
#include "Gameplay/Installers/LevelRunDirectorInstaller.h"
#include "Gameplay/Specifics/Behaviours/ActivateSceneObjectsBehaviour.h"
#include "Gameplay/Specifics/Behaviours/BeginSpawnEnemiesBehaviour.h"
#include "Gameplay/Specifics/Behaviours/DelayBehaviour.h"
#include "Gameplay/Specifics/Behaviours/EndGameplayBehaviour.h"
#include "Gameplay/Specifics/Behaviours/IncreaseLevelBehaviour.h"
#include "Gameplay/Specifics/Behaviours/LoadUIElementBehaviour.h"
#include "Gameplay/Specifics/Behaviours/PlayAudioBehaviour.h"
#include "Gameplay/Specifics/Behaviours/ResetDpsBehaviour.h"
#include "Gameplay/Specifics/Behaviours/StartGameplayBehaviour.h"
#include "Gameplay/Specifics/Behaviours/StartLevelAnalyticsBehaviour.h"
#include "Gameplay/Specifics/Behaviours/WaitGameplayStartBehaviour.h"
#include "Levels/Basics/SpawnConfig.h"
#include "Vocabulary/Installers/GameplayTypes.h"
#include "Vocabulary/Interfaces/IGameplayBehaviour.h"

namespace Implementations::Gameplay {

// Has no guard against a second call: the whole chain runs again and relies on the registry to
// ignore types it already knows.
void RegisterLevelRunTypes(Engine::TypeRegistry& registry) {
  RegisterGameplayTypes(registry);
  // `IGameplayBehaviour` stands ahead of the steps that implement it, so a new step belongs
  // somewhere after it.
  Engine::RegisterTypes<GameplayManagerInstaller, AnalyticsServiceInstaller, LevelRunDirectorInstaller, SpawnConfig,
                        IGameplayBehaviour, ActivateSceneObjectsBehaviour, DelayBehaviour, StartGameplayBehaviour,
                        EndGameplayBehaviour, WaitGameplayStartBehaviour, ResetDpsBehaviour,
                        StartLevelAnalyticsBehaviour, IncreaseLevelBehaviour, LoadUIElementBehaviour,
                        PlayAudioBehaviour, BeginSpawnEnemiesBehaviour, GameplayBehavioursController>(registry);
  // Must follow the list above, which registers the interface these steps implement.
  RegisterLevelEndStepTypes(registry);
  RegisterLevelPlayerTypes(registry);
}

}  // namespace Implementations::Gameplay
