/*
 * Walks a bundle's entries through the rewards manager, either asking whether each can be received
 * or granting it. Both public methods check the class, then share ForEachEntry, where the grant
 * flag picks the call. A nested bundle can come back to this handler through the manager, so _open
 * lists the bundles still being walked.
 */
#include "Rewards/Specifics/Handlers/ComplexRewardHandler.h"

#include <algorithm>

#include "Engine/Core/Log.h"

namespace Implementations::Rewards {
namespace {

// Takes the bundle off the walk when its coroutine ends, however it ends.
struct OpenBundle {
  std::vector<const Services::Rewards::IReward*>& open;
  const Services::Rewards::IReward* bundle;
  ~OpenBundle() {
    auto found = std::find(open.begin(), open.end(), bundle);
    if (found != open.end()) open.erase(found);
  }
};

}  // namespace

Engine::Task<bool> ComplexRewardHandler::CanReceive(std::shared_ptr<Services::Rewards::IReward> reward) {
  if (dynamic_cast<const ComplexReward*>(reward.get()) == nullptr) co_return true;
  co_return co_await ForEachEntry(std::move(reward), false);
}

Engine::Task<bool> ComplexRewardHandler::TryReceive(std::shared_ptr<Services::Rewards::IReward> reward) {
  if (dynamic_cast<const ComplexReward*>(reward.get()) == nullptr) co_return false;
  co_return co_await ForEachEntry(std::move(reward), true);
}

Engine::Task<bool> ComplexRewardHandler::ForEachEntry(std::shared_ptr<Services::Rewards::IReward> reward, bool grant) {
  // The unchecked cast relies on both callers having tested the class.
  const auto* bundle = static_cast<const ComplexReward*>(reward.get());
  _open.push_back(bundle);
  OpenBundle guard{_open, bundle};
  // A copy: an entry's grant may change what the bundle holds.
  const ComplexReward::RewardList entries = bundle->Rewards();
  bool all = true;
  for (const auto& entry : entries) {
    if (!entry) {
      all = false;
      continue;
    }
    // If bundle A holds item X and A itself, X is granted, the inner A is refused and the result
    // is false.
    if (std::find(_open.begin(), _open.end(), entry.get()) != _open.end()) {
      Engine::Log::Error("A reward bundle contains itself; that entry is refused and the rest granted once");
      all = false;
      continue;
    }
    // Awaited before it is combined with the result so far, so an earlier refusal does not skip
    // later entries. Entries already granted are not taken back.
    const bool done = grant ? co_await _rewardsManager->TryReceive(entry) : co_await _rewardsManager->CanReceive(entry);
    all = all && done;
  }
  co_return all;
}

}  // namespace Implementations::Rewards
