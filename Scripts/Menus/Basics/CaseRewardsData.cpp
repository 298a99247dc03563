/*
 * Picks the item rewards out of an opened case with a runtime cast, which also drops null entries,
 * and shares their ownership.
 */
#include "Menus/Basics/CaseRewardsData.h"

namespace Implementations::Menus {

CaseRewardsData::CaseRewardsData(const Rewards::CaseRewardStatus& status) : _caseId(status.CaseId) {
  for (const auto& reward : status.Rewards)
    if (auto item = std::dynamic_pointer_cast<Rewards::ItemReward>(reward)) _rewards.push_back(item);
}

}  // namespace Implementations::Menus
