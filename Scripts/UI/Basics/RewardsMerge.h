#pragma once

#include <memory>
#include <vector>

#include "Rewards/Specifics/ItemReward.h"

namespace Implementations::UI {

/// The rewards summed by item id, in the order each id first appears: a(2),
/// b(1), a(3) give a(5), b(1). New objects; the given rewards are not changed.
/// Null entries are skipped.
std::vector<std::shared_ptr<Rewards::ItemReward>> MergeItemRewards(
    const std::vector<std::shared_ptr<Rewards::ItemReward>>& rewards);

}  // namespace Implementations::UI
