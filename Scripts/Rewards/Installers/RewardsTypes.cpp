#include "Rewards/Installers/RewardsTypes.h"

#include "Cases/Installers/CasesTypes.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Gameplay/Installers/LevelRunTypes.h"
#include "Inventories/Installers/InventoriesTypes.h"
#include "Rewards/Basics/LevelsRewardsConfig.h"
#include "Rewards/Basics/RewardRecords.h"
#include "Rewards/Installers/RewardServicesTypes.h"
#include "Rewards/Installers/RewardsManagerInstaller.h"
#include "Rewards/Specifics/Attributes/RewardAttribute.h"
#include "Rewards/Specifics/Behaviours/ReceiveLoseRewardBehaviour.h"
#include "Rewards/Specifics/Behaviours/ReceiveWinRewardBehaviour.h"
#include "Rewards/Specifics/Handlers/CaseRewardHandler.h"
#include "Rewards/Specifics/Handlers/ComplexRewardHandler.h"
#include "Rewards/Specifics/Handlers/ItemRewardHandler.h"
#include "Rewards/Specifics/Handlers/TokenRewardHandler.h"
#include "Tokens/Installers/TokensTypes.h"

namespace Implementations::Rewards {

void RegisterRewardsTypes(Engine::TypeRegistry& registry) {
  Gameplay::RegisterLevelRunTypes(registry);  // the bases of the reward steps
  Inventories::RegisterInventoriesTypes(registry);
  Tokens::RegisterTokensTypes(registry);
  Cases::RegisterCasesTypes(registry);
  Services::Rewards::RegisterRewardServicesTypes(registry);
  Engine::RegisterTypes<TokenReward, CaseReward, ComplexReward, CaseRewardStatus, LevelsRewardsConfig,
                        ItemRewardHandler, TokenRewardHandler, CaseRewardHandler, ComplexRewardHandler,
                        ReceiveWinRewardBehaviour, ReceiveLoseRewardBehaviour, RewardsManagerInstaller>(registry);
  Engine::RegisterTypes<RewardAttribute>(registry);
}

}  // namespace Implementations::Rewards
