#pragma once

#include <string_view>

#include "Engine/Core/Registered.h"
#include "Engine/Injection/Injectable.h"
#include "Engine/Scene/ComponentHandle.h"
#include "Gameplay/Basics/LevelRunRecord.h"
#include "Gameplay/Specifics/Controllers/GameplayController.h"
#include "Levels/Basics/LevelsManager.h"
#include "Rewards/Basics/RewardsManager.h"
#include "Vocabulary/Interfaces/IGameplayBehaviour.h"

namespace Implementations::Rewards {

/// The lose-list step that grants the share of the level's lose rewards that the run
/// earned: kills of the scene's gameplay controller ("_gameplayController") over the
/// level's enemy total. Grants are started without waiting; completes at once.
class ReceiveLoseRewardBehaviour : public Engine::Registered<ReceiveLoseRewardBehaviour, Gameplay::IGameplayBehaviour>,
                                   public Engine::Injectable<ReceiveLoseRewardBehaviour> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Rewards.ReceiveLoseRewardBehaviour, Game";

  void Construct(Levels::LevelsManager& levelsManager, RewardsManager& rewardsManager,
                 Gameplay::LevelRunRecord& runRecord);
  Engine::Task<bool> Execute(Engine::CancellationToken token) override;
  void Serialize(Engine::JsonArchive& archive) override;

  void SetGameplayController(Gameplay::GameplayController* controller) {
    _gameplayController = Engine::ComponentHandle<Gameplay::GameplayController>(controller);
  }

 private:
  Engine::ComponentHandle<Gameplay::GameplayController> _gameplayController;
  Levels::LevelsManager* _levelsManager = nullptr;
  RewardsManager* _rewardsManager = nullptr;
  Gameplay::LevelRunRecord* _runRecord = nullptr;
};

}  // namespace Implementations::Rewards
