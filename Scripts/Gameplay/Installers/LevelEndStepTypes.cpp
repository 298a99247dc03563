/*
 * Adds the steps that reload a level and report its win or loss to analytics.
 */
#include "Gameplay/Installers/LevelEndStepTypes.h"

#include "Engine/Scene/ComponentRegistry.h"
#include "Gameplay/Specifics/Behaviours/LevelEndAnalyticsBehaviour.h"
#include "Gameplay/Specifics/Behaviours/ReloadLevelBehaviour.h"

namespace Implementations::Gameplay {

// Does not register `IGameplayBehaviour` itself; the caller must have done so before.
void RegisterLevelEndStepTypes(Engine::TypeRegistry& registry) {
  Engine::RegisterTypes<ReloadLevelBehaviour>(registry);
  Engine::RegisterTypes<WinLevelAnalyticsBehaviour, LoseLevelAnalyticsBehaviour>(registry);
}

}  // namespace Implementations::Gameplay
