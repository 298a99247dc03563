#pragma once

#include <memory>
#include <vector>

#include "Engine/Injection/IInitializable.h"
#include "Rewards/Basics/IRewardsService.h"
#include "Rewards/Basics/LevelRewardData.h"
#include "Rewards/Basics/LevelsRewardsConfig.h"
#include "Rewards/Specifics/ItemReward.h"
#include "Vocabulary/Interfaces/IBasicLevelsCount.h"

namespace Implementations::Rewards {

/// The game's door to the rewards service, and what levels pay on a win and on a loss.
class RewardsManager : public Engine::IInitializable, public Services::Rewards::IRewardsService {
 public:
  void Construct(Services::Rewards::IRewardsService& rewardsService,
                 std::shared_ptr<LevelsRewardsConfig> levelsRewardsConfig, IBasicLevelsCount& levelsCount);
  void Initialize() override {}

  std::shared_ptr<Services::Rewards::IRewardStatus> GetRewardStatus(
      const std::shared_ptr<Services::Rewards::IReward>& reward) override {
    return _rewardsService->GetRewardStatus(reward);
  }
  Engine::Task<bool> CanReceive(std::shared_ptr<Services::Rewards::IReward> reward) override {
    return _rewardsService->CanReceive(std::move(reward));
  }
  Engine::Task<bool> TryReceive(std::shared_ptr<Services::Rewards::IReward> reward) override {
    return _rewardsService->TryReceive(std::move(reward));
  }

  /// The level's table entries; beyond the table, the loop's soft reward (also paid on a
  /// loss) and hard reward, each its base plus its step for every level past the basic ones.
  std::vector<Levels::LevelRewardData> GetLevelRewardData(int level) const;
  /// The level's rewards, only those also paid on a loss when it was completed already.
  std::vector<std::shared_ptr<ItemReward>> GetLevelWinReward(int level, bool wasCompletedAlready) const;
  /// New rewards for the entries paid on a loss, each amount x `completePercent` (a
  /// fraction), taken as a 32-bit float and rounded to the nearest whole, halves to even.
  std::vector<std::shared_ptr<ItemReward>> GetLevelLoseReward(int level, float completePercent) const;

 private:
  Services::Rewards::IRewardsService* _rewardsService = nullptr;
  std::shared_ptr<LevelsRewardsConfig> _levelsRewardsConfig;
  IBasicLevelsCount* _levelsCount = nullptr;
};

}  // namespace Implementations::Rewards
