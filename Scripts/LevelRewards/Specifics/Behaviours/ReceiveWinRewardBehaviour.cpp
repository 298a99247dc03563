/*
 * Pays the rewards of a won level and holds the grant coroutine shared with the lose step. Execute
 * chooses the rewards by level and by whether it was won before, then starts one grant for each. A
 * grant writes the run record only after its own wait, so the record can still be incomplete when
 * the step returns.
 */
#include "LevelRewards/Specifics/Behaviours/ReceiveWinRewardBehaviour.h"

#include "Engine/Core/Log.h"

namespace Implementations::Rewards {

// The reward is taken by value as a shared pointer, so it outlives the caller's loop. The manager
// and the record are not owned and must live until the grant ends.
Engine::Task<> GrantLevelReward(RewardsManager& rewards, Gameplay::LevelRunRecord* record,
                                std::shared_ptr<ItemReward> reward) {
  const std::string itemId = reward->ItemId();
  const int amount = reward->Amount();
  const bool granted = co_await rewards.TryReceive(reward);
  if (!granted) {
    Engine::Log::Error("The level reward {} {} was refused", itemId, amount);
    co_return;
  }
  if (record != nullptr) record->AddReward(itemId, amount);
}

void ReceiveWinRewardBehaviour::Construct(Levels::LevelsManager& levelsManager, RewardsManager& rewardsManager,
                                          Levels::ProgressLevelManager& progressLevelManager,
                                          Gameplay::LevelRunRecord& runRecord) {
  _levelsManager = &levelsManager;
  _rewardsManager = &rewardsManager;
  _progressLevelManager = &progressLevelManager;
  _runRecord = &runRecord;
}

Engine::Task<bool> ReceiveWinRewardBehaviour::Execute(Engine::CancellationToken) {
  if (!_levelsManager || !_rewardsManager || !_progressLevelManager) {
    Engine::Log::Error("ReceiveWinRewardBehaviour was not injected; the level pays nothing");
    co_return true;
  }
  const int level = _levelsManager->CurrentLevel();
  // Relies on the win just achieved being counted already: WinsAmount 1 is the first win, 2 a
  // repeat.
  const bool wasCompletedAlready = _progressLevelManager->GetProgressData(level).WinsAmount > 1;
  for (const auto& reward : _rewardsManager->GetLevelWinReward(level, wasCompletedAlready))
    GrantLevelReward(*_rewardsManager, _runRecord, reward).Forget();
  co_return true;
}

}  // namespace Implementations::Rewards
