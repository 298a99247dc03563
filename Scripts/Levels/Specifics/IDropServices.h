#pragma once

#include <string>

#include "Engine/Tasks/Task.h"
#include "Rewards/Specifics/ItemReward.h"

namespace Implementations::Levels {

/// What the drops need of the economy: grant a reward, and count an owned item.
class IDropServices {
 public:
  virtual ~IDropServices() = default;
  /// Grants the reward; completes with false when it was refused.
  virtual Engine::Task<bool> TryReceive(const Rewards::ItemReward& reward) = 0;
  /// How many of the item the player owns (0 when none).
  virtual int GetItemAmountByDataId(const std::string& itemId) const = 0;
};

}  // namespace Implementations::Levels
