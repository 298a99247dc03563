/*
 * Fills the type registry for the levels manager: the reward types first, then its installer,
 * configurations and level data.
 */
#include "Levels/Installers/LevelsTypes.h"

#include "Engine/Scene/ComponentRegistry.h"
#include "Levels/Basics/LevelData.h"
#include "Levels/Basics/LevelUpConfig.h"
#include "Levels/Basics/LevelsConfig.h"
#include "Levels/Installers/LevelsManagerInstaller.h"
#include "Rewards/Installers/RewardServicesTypes.h"

namespace Implementations::Levels {

void RegisterLevelsTypes(Engine::TypeRegistry& registry) {
  // Uses the same registry, so one call covers both sets.
  Services::Rewards::RegisterRewardServicesTypes(registry);
  Engine::RegisterTypes<LevelsManagerInstaller, LevelUpConfig, LevelData, LevelsConfig>(registry);
}

}  // namespace Implementations::Levels
