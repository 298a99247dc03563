/*
 * Picks the win reward of the level just finished and passes it to ShowRewards, doing nothing
 * while one of the three managers is missing.
 */
#include "GameplayUI/Specifics/WinScreen.h"

#include "Engine/Application/Application.h"
#include "Engine/Core/Log.h"
#include "Levels/Specifics/ProgressLevelManager.h"
#include "Loading/Basics/LoadingManager.h"
#include "Levels/Basics/LevelsManager.h"
#include "Rewards/Basics/RewardsManager.h"

namespace Implementations::GameplayUI {

void WinScreen::InitializeRewardViews() {
  if (_levelsManager == nullptr || _rewardsManager == nullptr || _progressLevelManager == nullptr) return;
  const int level = _levelsManager->PreviousLevel();
  const int wins = _progressLevelManager->GetProgressData(level).WinsAmount;
  // The count is taken to include the win being shown: 1 gives the first-win reward, 2 or more the
  // one for a completed level.
  const bool wasCompletedAlready = wins > 1;
  Engine::Log::Info("The win screen of level {} asks for the rewards of {} level (wins {})", level,
                    wasCompletedAlready ? "an already completed" : "a first-won", wins);
  ShowRewards(_rewardsManager->GetLevelWinReward(level, wasCompletedAlready));
}

}  // namespace Implementations::GameplayUI
