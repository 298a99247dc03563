#pragma once

#include <memory>

#include "Engine/Tasks/Task.h"
#include "Rewards/Basics/IReward.h"

namespace Services::Rewards {

/// Routes a reward to the handler of its class.
class IRewardsService {
 public:
  virtual ~IRewardsService() = default;
  /// The handler's status, or null when no handler serves the reward.
  virtual std::shared_ptr<IRewardStatus> GetRewardStatus(const std::shared_ptr<IReward>& reward) = 0;
  /// The handler's answer; false when no handler serves the reward.
  virtual Engine::Task<bool> CanReceive(std::shared_ptr<IReward> reward) = 0;
  /// The handler's grant; false when no handler serves the reward.
  virtual Engine::Task<bool> TryReceive(std::shared_ptr<IReward> reward) = 0;
};

}  // namespace Services::Rewards
