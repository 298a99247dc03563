#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "Engine/Core/Registered.h"
#include "Engine/Serialization/ISerializable.h"
#include "Rewards/Basics/LevelRewardData.h"

namespace Implementations::Rewards {

/// What levels pay: a table by level number ("_levelsRewards"), and for the levels beyond
/// it a soft and a hard reward that grow by a step per level ("_loopBaseSoftReward",
/// "_loopBaseHardReward", "_loopSoftStep", "_loopHardStep").
class LevelsRewardsConfig : public Engine::Registered<LevelsRewardsConfig, Engine::ISerializable> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Rewards.LevelsRewardsConfig, Game";

  const std::map<int, std::vector<Levels::LevelRewardData>>& LevelsRewards() const { return _levelsRewards; }
  const Levels::LevelRewardData& LoopBaseSoftReward() const { return _loopBaseSoftReward; }
  const Levels::LevelRewardData& LoopBaseHardReward() const { return _loopBaseHardReward; }
  int LoopSoftStep() const { return _loopSoftStep; }
  int LoopHardStep() const { return _loopHardStep; }

  void SetLevelsRewards(std::map<int, std::vector<Levels::LevelRewardData>> rewards) {
    _levelsRewards = std::move(rewards);
  }
  void SetLoop(Levels::LevelRewardData soft, int softStep, Levels::LevelRewardData hard, int hardStep) {
    _loopBaseSoftReward = std::move(soft);
    _loopSoftStep = softStep;
    _loopBaseHardReward = std::move(hard);
    _loopHardStep = hardStep;
  }

  /// Reads the table and the loop rule; an entry or loop base without an item reward, or
  /// a negative amount or step, fails the read with file and path.
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  std::map<int, std::vector<Levels::LevelRewardData>> _levelsRewards;
  Levels::LevelRewardData _loopBaseSoftReward;
  Levels::LevelRewardData _loopBaseHardReward;
  int _loopSoftStep = 0;
  int _loopHardStep = 0;
};

}  // namespace Implementations::Rewards
