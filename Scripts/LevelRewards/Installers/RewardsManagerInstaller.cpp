/*
 * Brings the reward handlers and the level rewards configuration from serialized data into the
 * injection container. Serialize fills both members, Install hands them to the builder, and
 * Construct injects the same handler objects once a resolver exists.
 */
#include "LevelRewards/Installers/RewardsManagerInstaller.h"

#include <stdexcept>

#include "Engine/Injection/ContainerBuilder.h"
#include "Engine/Serialization/JsonArchive.h"
#include "LevelRewards/Specifics/RewardsDropServices.h"
#include "Levels/Basics/LevelsManager.h"
#include "Rewards/Basics/RewardsManager.h"

namespace Implementations::Rewards {

void RewardsManagerInstaller::Install(Engine::ContainerBuilder& builder) {
  // Checked before the first registration, so a failed install leaves nothing half-registered in
  // the builder.
  if (!_levelsRewardsConfig)
    throw std::invalid_argument("RewardsManagerInstaller: \"_levelsRewardsConfig\" names no LevelsRewardsConfig asset");
  for (const auto& handler : _rewardHandlers) builder.RegisterInstance(handler).As<Services::Rewards::IRewardHandler>();
  builder.RegisterEntryPoint<RewardsManager>().AsSelf().WithParameter("levelsRewardsConfig",
                                                                      _levelsRewardsConfig.Shared());
  builder.RegisterEntryPoint<RewardsDropServices>().AsSelf();
}

void RewardsManagerInstaller::Construct(Engine::Resolver& resolver) {
  // The handlers were made by the archive and not by the container, so their dependencies are
  // filled in here; one that is not IInjectable is skipped.
  for (const auto& handler : _rewardHandlers)
    if (auto* injectable = dynamic_cast<Engine::IInjectable*>(handler.get())) resolver.Inject(*injectable);
}

void RewardsManagerInstaller::Serialize(Engine::JsonArchive& archive) {
  archive.Field("_rewardHandlers", _rewardHandlers);
  archive.RequiredField("_levelsRewardsConfig", _levelsRewardsConfig, "a LevelsRewardsConfig asset");
  if (!archive.IsReading()) return;
  // Install registers each handler without a null check and relies on this one.
  for (std::size_t i = 0; i < _rewardHandlers.size(); ++i)
    if (!_rewardHandlers[i])
      archive.Fail("expected a reward handler at \"_rewardHandlers\" entry " + std::to_string(i) + ", found null");
}

}  // namespace Implementations::Rewards
