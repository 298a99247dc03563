/*
 * Fills the given registry with the reward types, after the types of the two modules called on
 * first.
 */
#include "Rewards/Installers/RewardServicesTypes.h"

#include "Engine/Injection/InjectionTypes.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Fundamentals/Installers/FundamentalsTypes.h"
#include "Rewards/Basics/IReward.h"
#include "Rewards/Basics/IRewardHandler.h"
#include "Rewards/Installers/RewardsServiceInstaller.h"
#include "Rewards/Specifics/ItemReward.h"

namespace Services::Rewards {

void RegisterRewardServicesTypes(Engine::TypeRegistry& registry) {
  Implementations::Fundamentals::RegisterFundamentalsTypes(registry);
  Engine::RegisterInjectionTypes(registry);
  // IReward derives from the Fundamentals class IData and the installer from the injection
  // interface IInstaller, so those modules' calls stand above this one.
  Engine::RegisterTypes<IReward, IRewardStatus, IRewardHandler, Implementations::Rewards::ItemReward,
                        RewardsServiceInstaller>(registry);
}

}  // namespace Services::Rewards
