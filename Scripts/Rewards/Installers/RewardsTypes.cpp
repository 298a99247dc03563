/*
 * Fills a type registry with the reward records, the level reward configuration, the reward
 * handlers and the reward attribute. The same call also registers the inventory, token, case and
 * reward service types.
 */
#include "Rewards/Installers/RewardsTypes.h"

#include "Cases/Installers/CasesTypes.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Inventories/Installers/InventoriesTypes.h"
#include "Rewards/Basics/LevelRewardData.h"
#include "Rewards/Basics/LevelsRewardsConfig.h"
#include "Rewards/Basics/RewardRecords.h"
#include "Rewards/Installers/RewardServicesTypes.h"
#include "Rewards/Specifics/Attributes/RewardAttribute.h"
#include "Rewards/Specifics/Handlers/CaseRewardHandler.h"
#include "Rewards/Specifics/Handlers/ComplexRewardHandler.h"
#include "Rewards/Specifics/Handlers/ItemRewardHandler.h"
#include "Rewards/Specifics/Handlers/TokenRewardHandler.h"
#include "Tokens/Installers/TokensTypes.h"

namespace Implementations::Rewards {

void RegisterRewardsTypes(Engine::TypeRegistry& registry) {
  // These four calls stay ahead of the reward types, which build on what they register.
  Inventories::RegisterInventoriesTypes(registry);
  Tokens::RegisterTokensTypes(registry);
  Cases::RegisterCasesTypes(registry);
  Services::Rewards::RegisterRewardServicesTypes(registry);
  // A type left out of this list is not registered by this call, even if it declares a kTypeName.
  Engine::RegisterTypes<TokenReward, CaseReward, ComplexReward, CaseRewardStatus, Levels::LevelRewardData,
                        LevelsRewardsConfig, ItemRewardHandler, TokenRewardHandler, CaseRewardHandler,
                        ComplexRewardHandler>(registry);
  Engine::RegisterTypes<RewardAttribute>(registry);
}

}  // namespace Implementations::Rewards
