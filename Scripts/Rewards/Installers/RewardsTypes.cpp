#include "Rewards/Installers/RewardsTypes.h"

#include "Engine/Scene/ComponentRegistry.h"
#include "Fundamentals/Installers/FundamentalsTypes.h"
#include "Rewards/Specifics/ItemReward.h"

namespace Implementations::Rewards {

void RegisterRewardsTypes(Engine::TypeRegistry& registry) {
  Fundamentals::RegisterFundamentalsTypes(registry);
  Engine::RegisterTypes<ItemReward>(registry);
}

}  // namespace Implementations::Rewards
