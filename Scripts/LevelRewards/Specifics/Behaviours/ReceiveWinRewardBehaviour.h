#pragma once

#include <memory>
#include <string_view>

#include "Engine/Core/Registered.h"
#include "Engine/Injection/Injectable.h"
#include "Gameplay/Basics/LevelRunRecord.h"
#include "Levels/Basics/LevelsManager.h"
#include "Levels/Specifics/ProgressLevelManager.h"
#include "Rewards/Basics/RewardsManager.h"
#include "Vocabulary/Interfaces/IGameplayBehaviour.h"

namespace Implementations::Rewards {

/// The win-list step that grants the level's win rewards: the first win of a level pays
/// its whole table, later wins only what is also paid on a loss. The grants are started in
/// order without waiting; each granted reward is written into the run record. Completes at once.
class ReceiveWinRewardBehaviour : public Engine::Registered<ReceiveWinRewardBehaviour, Gameplay::IGameplayBehaviour>,
                                  public Engine::Injectable<ReceiveWinRewardBehaviour> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Rewards.ReceiveWinRewardBehaviour, Game";

  void Construct(Levels::LevelsManager& levelsManager, RewardsManager& rewardsManager,
                 Levels::ProgressLevelManager& progressLevelManager, Gameplay::LevelRunRecord& runRecord);
  Engine::Task<bool> Execute(Engine::CancellationToken token) override;

 private:
  Levels::LevelsManager* _levelsManager = nullptr;
  RewardsManager* _rewardsManager = nullptr;
  Levels::ProgressLevelManager* _progressLevelManager = nullptr;
  Gameplay::LevelRunRecord* _runRecord = nullptr;
};

/// Grants one level reward and, once granted, writes it into the run record.
Engine::Task<> GrantLevelReward(RewardsManager& rewards, Gameplay::LevelRunRecord* record,
                                std::shared_ptr<ItemReward> reward);

}  // namespace Implementations::Rewards
