/*
 * Works out what a level pays: its table row if there is one, else a loop rule that grows with the
 * distance past the basic levels. The win and lose methods both filter the list from
 * GetLevelRewardData, so a change there reaches both. Construct must run first, since the queries
 * dereference the config and, off the table, the level count.
 */
#include "Rewards/Basics/RewardsManager.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace Implementations::Rewards {
namespace {

// base + step x excess in 32-bit integers, held at the integer range rather than wrapping.
int LoopAmount(int base, int step, int excess) {
  // Widened to 64 bits before multiplying, so the product cannot overflow. Base 100, step 10 and
  // excess 3 give 130.
  const std::int64_t amount = static_cast<std::int64_t>(base) + static_cast<std::int64_t>(step) * excess;
  if (amount > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (amount < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(amount);
}

}  // namespace

void RewardsManager::Construct(Services::Rewards::IRewardsService& rewardsService,
                               std::shared_ptr<LevelsRewardsConfig> levelsRewardsConfig,
                               IBasicLevelsCount& levelsCount) {
  _rewardsService = &rewardsService;
  // A null config becomes an empty one, which has no rows and no loop bases, so each level then
  // pays nothing.
  _levelsRewardsConfig = levelsRewardsConfig ? std::move(levelsRewardsConfig) : std::make_shared<LevelsRewardsConfig>();
  _levelsCount = &levelsCount;
}

std::vector<Levels::LevelRewardData> RewardsManager::GetLevelRewardData(int level) const {
  const auto& table = _levelsRewardsConfig->LevelsRewards();
  if (auto found = table.find(level); found != table.end()) return found->second;
  // With 20 basic levels, level 23 gives 3; a level below 20 without a row gives a negative
  // excess.
  const int excess = level - _levelsCount->GetBasicsLevelsCount();
  std::vector<Levels::LevelRewardData> loop;
  const Levels::LevelRewardData& soft = _levelsRewardsConfig->LoopBaseSoftReward();
  const Levels::LevelRewardData& hard = _levelsRewardsConfig->LoopBaseHardReward();
  if (soft.Reward())
    loop.emplace_back(soft.Reward()->ItemId(),
                      LoopAmount(soft.Reward()->Amount(), _levelsRewardsConfig->LoopSoftStep(), excess), true);
  if (hard.Reward())
    loop.emplace_back(hard.Reward()->ItemId(),
                      LoopAmount(hard.Reward()->Amount(), _levelsRewardsConfig->LoopHardStep(), excess), false);
  return loop;
}

std::vector<std::shared_ptr<ItemReward>> RewardsManager::GetLevelWinReward(int level, bool wasCompletedAlready) const {
  std::vector<std::shared_ptr<ItemReward>> rewards;
  for (const auto& entry : GetLevelRewardData(level))
    if (entry.Reward() && (!wasCompletedAlready || entry.ReceiveOnLose())) rewards.push_back(entry.Reward());
  return rewards;
}

std::vector<std::shared_ptr<ItemReward>> RewardsManager::GetLevelLoseReward(int level, float completePercent) const {
  std::vector<std::shared_ptr<ItemReward>> rewards;
  for (const auto& entry : GetLevelRewardData(level)) {
    if (!entry.Reward() || !entry.ReceiveOnLose()) continue;
    // An amount of 5 at 0.5 gives 2.5 and rounds to 2; 7 gives 3.5 and rounds to 4.
    const float product = static_cast<float>(entry.Reward()->Amount()) * completePercent;
    const float rounded = std::nearbyint(product);  // the default rounding mode sends halves to even
    // Casting a float outside the int range is undefined, so such values, infinities and NaN
    // become 0 instead.
    const int amount =
        std::isfinite(rounded) && rounded < 2147483648.0f && rounded >= -2147483648.0f ? static_cast<int>(rounded) : 0;
    rewards.push_back(std::make_shared<ItemReward>(entry.Reward()->ItemId(), amount));
  }
  return rewards;
}

}  // namespace Implementations::Rewards
