/*
 * Maps a reward's class to one handler and forwards status, check and grant requests to it.
 * Construct has to run first, since it fills the map; until then requests end in null or false.
 * The three request methods share GetRewardHandler, which can itself add to the map.
 */
#include "Rewards/Basics/RewardsService.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace Services::Rewards {

void RewardsService::Construct(std::vector<std::shared_ptr<IRewardHandler>> handlers) {
  _rewardHandlers.clear();
  for (const auto& handler : handlers) {
    if (!handler) continue;
    const std::type_index type = handler->RewardType();
    const bool taken = std::any_of(_rewardHandlers.begin(), _rewardHandlers.end(),
                                   [&](const auto& entry) { return entry.first == type; });
    // Checked before this handler is stored or initialised, so a duplicate leaves only the
    // handlers before it in the map.
    if (taken) {
      const Engine::TypeInfo* info = _registry->Find(type);
      throw std::invalid_argument("RewardsService: two reward handlers serve " +
                                  (info ? info->name : std::string(type.name())) + "; list one handler per class");
    }
    _rewardHandlers.emplace_back(type, handler);
    handler->Initialize();
  }
}

std::shared_ptr<IRewardHandler> RewardsService::GetRewardHandler(const IReward& reward) {
  const std::type_index type = typeid(reward);
  for (const auto& [registered, handler] : _rewardHandlers)
    if (registered == type) return handler;
  const Engine::TypeInfo* info = _registry->Find(type);
  if (info == nullptr) return nullptr;
  // The map is the outer loop, so list order beats closeness: if a base class is listed before a
  // middle class, a leaf derived from the middle goes to the base's handler.
  for (const auto& [registered, handler] : _rewardHandlers) {
    for (const Engine::TypeInfo* base = info->base; base != nullptr; base = base->base) {
      if (base->type != registered) continue;
      // Copied first, because emplace_back may reallocate and leave `handler` dangling; the return
      // right after it keeps the loop from using stale iterators.
      std::shared_ptr<IRewardHandler> found = handler;
      _rewardHandlers.emplace_back(type, found);
      return found;
    }
  }
  return nullptr;
}

std::shared_ptr<IRewardStatus> RewardsService::GetRewardStatus(const std::shared_ptr<IReward>& reward) {
  auto handler = reward ? GetRewardHandler(*reward) : nullptr;
  return handler ? handler->GetRewardStatus(reward) : nullptr;
}

Engine::Task<bool> RewardsService::CanReceive(std::shared_ptr<IReward> reward) {
  auto handler = reward ? GetRewardHandler(*reward) : nullptr;
  if (!handler) co_return false;
  co_return co_await handler->CanReceive(std::move(reward));
}

Engine::Task<bool> RewardsService::TryReceive(std::shared_ptr<IReward> reward) {
  auto handler = reward ? GetRewardHandler(*reward) : nullptr;
  if (!handler) co_return false;
  co_return co_await handler->TryReceive(std::move(reward));
}

}  // namespace Services::Rewards
