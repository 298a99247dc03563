/*
 * Registers the reward steps and their installer on top of the two modules they build on, all in
 * the registry the caller passes.
 */
#include "LevelRewards/Installers/LevelRewardsTypes.h"

#include "Engine/Scene/ComponentRegistry.h"
#include "Gameplay/Installers/LevelRunTypes.h"
#include "LevelRewards/Installers/RewardsManagerInstaller.h"
#include "LevelRewards/Specifics/Behaviours/ReceiveLoseRewardBehaviour.h"
#include "LevelRewards/Specifics/Behaviours/ReceiveWinRewardBehaviour.h"
#include "Rewards/Installers/RewardsTypes.h"

namespace Implementations::Rewards {

// Calls both other registration functions itself, so one call brings in all three sets of types.
void RegisterLevelRewardsTypes(Engine::TypeRegistry& registry) {
  Gameplay::RegisterLevelRunTypes(registry);  // the bases of the reward steps
  RegisterRewardsTypes(registry);
  Engine::RegisterTypes<ReceiveWinRewardBehaviour, ReceiveLoseRewardBehaviour, RewardsManagerInstaller>(registry);
}

}  // namespace Implementations::Rewards
