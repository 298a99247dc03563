/*
 * Pays for a lost level in proportion to the enemies killed. Execute turns the kill count and the
 * level's enemy total into a fraction, asks the rewards manager for the rewards at that fraction
 * and passes them to GrantLevelReward, which the win step uses too. Construct must have run and
 * the controller handle must resolve, else an error is logged and nothing is paid. The result is
 * true on each path, so a missing reward is not reported to the caller.
 */
#include "LevelRewards/Specifics/Behaviours/ReceiveLoseRewardBehaviour.h"

#include "Engine/Content/ObjectReferences.h"
#include "Engine/Core/Log.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Levels/Basics/LevelData.h"
#include "LevelRewards/Specifics/Behaviours/ReceiveWinRewardBehaviour.h"

namespace Implementations::Rewards {

void ReceiveLoseRewardBehaviour::Construct(Levels::LevelsManager& levelsManager, RewardsManager& rewardsManager,
                                           Gameplay::LevelRunRecord& runRecord) {
  _levelsManager = &levelsManager;
  _rewardsManager = &rewardsManager;
  _runRecord = &runRecord;
}

Engine::Task<bool> ReceiveLoseRewardBehaviour::Execute(Engine::CancellationToken) {
  // The run record is not checked, because GrantLevelReward accepts a null one.
  if (!_levelsManager || !_rewardsManager) {
    Engine::Log::Error("ReceiveLoseRewardBehaviour was not injected; the level pays nothing");
    co_return true;
  }
  Gameplay::GameplayController* controller = _gameplayController.Get();
  if (controller == nullptr) {
    Engine::Log::Error("ReceiveLoseRewardBehaviour: \"_gameplayController\" names no gameplay controller; the lost "
                       "level pays nothing");
    co_return true;
  }
  const int level = _levelsManager->CurrentLevel();
  const auto data = _levelsManager->GetCurrentLevelData();
  // Missing level data or a missing spawn config counts as 0 enemies. With 30 kills of 120 the
  // share below is 0.25; an integer division would give 0.
  const int total = data && data->EnemiesSpawnConfig() ? data->EnemiesSpawnConfig()->EnemiesAmount() : 0;
  // A level without enemies has nothing left to earn: it pays its whole lose share.
  const float completePercent = total > 0 ? static_cast<float>(controller->UnitsKilled()) / static_cast<float>(total) : 1.0f;
  for (const auto& reward : _rewardsManager->GetLevelLoseReward(level, completePercent))
    if (reward->Amount() > 0) GrantLevelReward(*_rewardsManager, _runRecord, reward).Forget();
  co_return true;
}

void ReceiveLoseRewardBehaviour::Serialize(Engine::JsonArchive& archive) {
  archive.Field("_gameplayController", _gameplayController);
}

}  // namespace Implementations::Rewards
