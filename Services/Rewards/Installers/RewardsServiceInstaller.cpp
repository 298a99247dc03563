/*
 * Binds the rewards service into the container, so code can ask for either IRewardsService or the
 * concrete RewardsService.
 */
#include "Rewards/Installers/RewardsServiceInstaller.h"

#include "Engine/Injection/ContainerBuilder.h"
#include "Rewards/Basics/RewardsService.h"

namespace Services::Rewards {

void RewardsServiceInstaller::Install(Engine::ContainerBuilder& builder) {
  builder.Register<RewardsService>().As<IRewardsService>().AsSelf();
}

}  // namespace Services::Rewards
