#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Rewards/Basics/RewardRecords.h"
#include "UI/Basics/IRewardsStatus.h"

namespace Implementations::Menus {

/// An opened case as the case screen's steps read it: the case id and the item rewards it
/// gave, in the order they were granted (rewards of other kinds are left out).
class CaseRewardsData : public UI::IRewardsStatus {
 public:
  explicit CaseRewardsData(const Rewards::CaseRewardStatus& status);
  const std::string& CaseId() const { return _caseId; }
  std::vector<std::shared_ptr<Rewards::ItemReward>> ItemRewards() const override { return _rewards; }

 private:
  std::string _caseId;
  std::vector<std::shared_ptr<Rewards::ItemReward>> _rewards;
};

}  // namespace Implementations::Menus
