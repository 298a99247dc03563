/*
 * Merges by searching the result list for each reward, so the cost grows with rewards times
 * distinct ids.
 */
#include "UI/Basics/RewardsMerge.h"

namespace Implementations::UI {

std::vector<std::shared_ptr<Rewards::ItemReward>> MergeItemRewards(
    const std::vector<std::shared_ptr<Rewards::ItemReward>>& rewards) {
  std::vector<std::shared_ptr<Rewards::ItemReward>> merged;
  for (const auto& reward : rewards) {
    if (!reward) continue;
    bool found = false;
    for (const auto& entry : merged) {
      if (entry->ItemId() != reward->ItemId()) continue;
      entry->SetAmount(entry->Amount() + reward->Amount());
      found = true;
      break;
    }
    // A new object, because later rewards with the same id add to its amount and must not alter
    // the caller's.
    if (!found) merged.push_back(std::make_shared<Rewards::ItemReward>(reward->ItemId(), reward->Amount()));
  }
  return merged;
}

}  // namespace Implementations::UI
