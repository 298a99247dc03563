#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "Engine/Content/AssetPtr.h"
#include "Engine/Core/Registered.h"
#include "Engine/Injection/IInstaller.h"
#include "Engine/Injection/Injectable.h"
#include "Engine/Serialization/ISerializable.h"
#include "Rewards/Basics/IRewardHandler.h"
#include "Rewards/Basics/LevelsRewardsConfig.h"

namespace Implementations::Rewards {

/// Registers each listed reward handler (the very object, in list order), the rewards
/// manager as an entry point with the named parameter "levelsRewardsConfig", and the drop
/// services; when the root scope injects it, it injects every handler.
class RewardsManagerInstaller
    : public Engine::Registered<RewardsManagerInstaller, Engine::ISerializable, Engine::IInstaller>,
      public Engine::Injectable<RewardsManagerInstaller> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Rewards.RewardsManagerInstaller, Game";

  /// Throws when no level rewards configuration is set.
  void Install(Engine::ContainerBuilder& builder) override;
  void Construct(Engine::Resolver& resolver);
  /// Reads or writes "_rewardHandlers" (a null entry fails the read) and "_levelsRewardsConfig" (required).
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  std::vector<std::shared_ptr<Services::Rewards::IRewardHandler>> _rewardHandlers;
  Engine::AssetPtr<LevelsRewardsConfig> _levelsRewardsConfig;
};

}  // namespace Implementations::Rewards
