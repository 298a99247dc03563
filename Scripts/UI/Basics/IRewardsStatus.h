#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "Engine/Core/Registered.h"
#include "Fundamentals/Basics/IData.h"
#include "Rewards/Specifics/ItemReward.h"

namespace Implementations::UI {

/// What the reward steps read of a granted set of rewards (an opened case's
/// status): its item rewards, in the order they were granted.
class IRewardsStatus : public Engine::Registered<IRewardsStatus, Fundamentals::IData> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.UI.IRewardsStatus, Game";

  virtual std::vector<std::shared_ptr<Rewards::ItemReward>> ItemRewards() const = 0;
};

}  // namespace Implementations::UI
