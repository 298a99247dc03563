#pragma once

#include <memory>
#include <string_view>
#include <typeindex>

#include "Engine/Core/BasesOf.h"
#include "Engine/Tasks/Task.h"
#include "Rewards/Basics/IReward.h"

namespace Services::Rewards {

/// Grants the rewards of one class. Handlers are listed in the rewards installer.
class IRewardHandler {
 public:
  static constexpr std::string_view kTypeName = "Services.Rewards.IRewardHandler, Game";
  using RegisteredBases = Engine::BasesOf<IRewardHandler>;

  virtual ~IRewardHandler() = default;
  /// The reward class this handler serves.
  virtual std::type_index RewardType() const = 0;
  /// Called once, in list order, when the service is built.
  virtual void Initialize() {}
  /// What the handler can tell about the reward, or null.
  virtual std::shared_ptr<IRewardStatus> GetRewardStatus(const std::shared_ptr<IReward>& reward) = 0;
  /// Whether the reward could be granted now.
  virtual Engine::Task<bool> CanReceive(std::shared_ptr<IReward> reward) = 0;
  /// Grants the reward; true when it was granted.
  virtual Engine::Task<bool> TryReceive(std::shared_ptr<IReward> reward) = 0;
};

/// The base of a handler for the reward class T.
template <class T>
class RewardHandler : public IRewardHandler {
 public:
  std::type_index RewardType() const final { return typeid(T); }
};

}  // namespace Services::Rewards
