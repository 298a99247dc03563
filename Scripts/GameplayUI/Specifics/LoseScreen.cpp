/*
 * Works out what share of the current level's enemies was killed and shows the rewards the rewards
 * manager gives for a loss at that share.
 */
#include "GameplayUI/Specifics/LoseScreen.h"

#include "Engine/Application/Application.h"
#include "Engine/Core/Log.h"
#include "Gameplay/Specifics/Controllers/GameplayController.h"
#include "Levels/Basics/LevelData.h"
#include "Levels/Basics/LevelsManager.h"
#include "Levels/Basics/SpawnConfig.h"
#include "Levels/Specifics/ProgressLevelManager.h"
#include "Loading/Basics/LoadingManager.h"
#include "Rewards/Basics/RewardsManager.h"

namespace Implementations::GameplayUI {

void LoseScreen::InitializeRewardViews() {
  if (_levelsManager == nullptr || _rewardsManager == nullptr) return;
  const int level = _levelsManager->CurrentLevel();
  const auto data = _levelsManager->GetCurrentLevelData();
  // Missing level data or a missing spawn config counts as zero enemies, which ends in a
  // completion of 0 below.
  const int enemies = data && data->EnemiesSpawnConfig() ? data->EnemiesSpawnConfig()->EnemiesAmount() : 0;
  const Gameplay::GameplayController* controller = _gameplayController.Get();
  // Both counts are cast to float before dividing: 30 kills of 120 enemies give 0.25, where
  // integer division would give 0.
  const int kills = controller != nullptr ? controller->UnitsKilled() : 0;
  // A level of no enemies counts as not started rather than dividing by zero.
  const float completePercent = enemies > 0 ? static_cast<float>(kills) / static_cast<float>(enemies) : 0.0f;
  Engine::Log::Info("The lose screen of level {} asks for the rewards of a {:.2f} completion", level, completePercent);
  ShowRewards(_rewardsManager->GetLevelLoseReward(level, completePercent));
}

}  // namespace Implementations::GameplayUI
