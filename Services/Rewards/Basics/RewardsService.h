#pragma once

#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

#include "Engine/Core/TypeRegistry.h"
#include "Rewards/Basics/IRewardHandler.h"
#include "Rewards/Basics/IRewardsService.h"

namespace Services::Rewards {

/// The rewards service: one handler per reward class, in list order. A reward of a class
/// without a handler of its own goes to the handler of the first class in the map that is
/// a proper base class of it (interfaces do not count); its class is then stored at the
/// end of the map with that handler, so its next lookup is direct.
class RewardsService : public IRewardsService {
 public:
  /// Adds every handler under its class and initialises it, in order. A second handler for
  /// one class throws `std::invalid_argument` (the handlers before it stay initialised).
  void Construct(std::vector<std::shared_ptr<IRewardHandler>> handlers);
  /// Uses `registry` for the base classes of rewards (the program's registry by default).
  void SetRegistry(const Engine::TypeRegistry& registry) { _registry = &registry; }

  std::shared_ptr<IRewardStatus> GetRewardStatus(const std::shared_ptr<IReward>& reward) override;
  Engine::Task<bool> CanReceive(std::shared_ptr<IReward> reward) override;
  Engine::Task<bool> TryReceive(std::shared_ptr<IReward> reward) override;

  /// The handler for the reward's class, or null. Caches a base-class match.
  std::shared_ptr<IRewardHandler> GetRewardHandler(const IReward& reward);
  /// The classes in the map, registered ones first, then cached ones.
  std::size_t MapSize() const { return _rewardHandlers.size(); }

 private:
  std::vector<std::pair<std::type_index, std::shared_ptr<IRewardHandler>>> _rewardHandlers;
  const Engine::TypeRegistry* _registry = &Engine::TypeRegistry::Instance();
};

}  // namespace Services::Rewards
