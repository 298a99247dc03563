#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Registered.h"
#include "Fundamentals/Basics/AttributableAssetData.h"
#include "Rewards/Basics/IReward.h"

namespace Implementations::Cases {

/// One case: its `StaticsTag` `IdAttribute` is the case id; "_determinedRewards" holds the
/// reward sets of given opening numbers, "_randomRewards" the sets of which one is picked
/// at random for every other opening.
class CaseData : public Engine::Registered<CaseData, Fundamentals::AttributableAssetData> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Cases.CaseData, Game";
  using RewardList = std::vector<std::shared_ptr<Services::Rewards::IReward>>;

  /// The case id, "" when the data has none.
  std::string Id() const;
  int GuaranteedBestRarityFrequency() const { return _guaranteedBestRarityFrequency; }
  const std::map<int, RewardList>& DeterminedRewards() const { return _determinedRewards; }
  const std::vector<RewardList>& RandomRewards() const { return _randomRewards; }

  void SetDeterminedRewards(std::map<int, RewardList> rewards) { _determinedRewards = std::move(rewards); }
  void SetRandomRewards(std::vector<RewardList> rewards) { _randomRewards = std::move(rewards); }

  /// The set of opening `id`: the determined set when there is one, else a random set
  /// picked uniformly with the global random source. Null when neither exists.
  const RewardList* GetCaseReward(int id) const;

  /// Reads the attributes and the reward tables; a null reward fails the read with file and path.
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  int _guaranteedBestRarityFrequency = 0;
  std::map<int, RewardList> _determinedRewards;
  std::vector<RewardList> _randomRewards;
};

}  // namespace Implementations::Cases
