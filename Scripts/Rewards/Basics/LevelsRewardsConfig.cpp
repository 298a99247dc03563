/*
 * Maps the level reward table and the loop rule to JSON, and checks them after a read.
 */
#include "Rewards/Basics/LevelsRewardsConfig.h"

#include <string>

#include "Engine/Serialization/JsonArchive.h"

namespace Implementations::Rewards {

void LevelsRewardsConfig::Serialize(Engine::JsonArchive& archive) {
  archive.Field("_levelsRewards", _levelsRewards);
  archive.Field("_loopBaseSoftReward", _loopBaseSoftReward);
  archive.Field("_loopBaseHardReward", _loopBaseHardReward);
  archive.Field("_loopSoftStep", _loopSoftStep);
  archive.Field("_loopHardStep", _loopHardStep);
  // Writing ends here: the checks cover values coming in from JSON, not those placed by the
  // setters.
  if (!archive.IsReading()) return;
  auto check = [&archive](const Levels::LevelRewardData& data, const std::string& where) {
    // The null test comes first because the later ones dereference the reward. An amount of 0
    // passes.
    if (!data.Reward() || data.Reward()->ItemId().empty() || data.Reward()->Amount() < 0)
      archive.Fail("expected " + where + " to hold an item reward with an item id and an amount of 0 or more");
  };
  for (const auto& [level, entries] : _levelsRewards)
    for (std::size_t i = 0; i < entries.size(); ++i)
      check(entries[i], "\"_levelsRewards\" level " + std::to_string(level) + " entry " + std::to_string(i));
  // Both loop bases are required on a read, even if the table already covers the levels in play.
  check(_loopBaseSoftReward, "\"_loopBaseSoftReward\"");
  check(_loopBaseHardReward, "\"_loopBaseHardReward\"");
  if (_loopSoftStep < 0 || _loopHardStep < 0) archive.Fail("expected the loop steps to be 0 or more");
}

}  // namespace Implementations::Rewards
