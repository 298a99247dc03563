/*
 * Drives the screen at the end of a run: reward slots filled from a list, and two buttons that
 * leave for the main menu or quit. Initialize binds the run's controller and sets up the reward
 * views, while OnEnable and OnDisable attach and detach the buttons. Both click handlers share
 * _isLoading, so a press of either button blocks the other until the screen is enabled again.
 */
#include "GameplayUI/Specifics/EndGameScreen.h"

#include <string>

#include "Engine/Application/Application.h"
#include "Engine/Content/ObjectReferences.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Gameplay/Specifics/Controllers/GameplayController.h"
#include "Levels/Basics/LevelsManager.h"
#include "Levels/Specifics/ProgressLevelManager.h"
#include "Loading/Basics/LoadingManager.h"
#include "Rewards/Basics/RewardsManager.h"
#include "Services/Rewards/Specifics/ItemReward.h"

namespace Implementations::GameplayUI {

void EndGameScreen::Construct(Levels::LevelsManager& levelsManager, Loading::LoadingManager& loadingManager,
                              Rewards::RewardsManager& rewardsManager, Levels::ProgressLevelManager& progressLevelManager,
                              Engine::Application& application) {
  _levelsManager = &levelsManager;
  _loadingManager = &loadingManager;
  _rewardsManager = &rewardsManager;
  _progressLevelManager = &progressLevelManager;
  _application = &application;
}

// InitializeRewardViews takes no argument, so the controller is stored before the call. It may be
// null, since LoadEndScreenBehaviour passes on whatever its handle resolves to.
void EndGameScreen::Initialize(Gameplay::GameplayController* controller) {
  _gameplayController = Engine::ComponentHandle<Gameplay::GameplayController>(controller);
  InitializeRewardViews();
}

// Rewards, containers and labels are matched by index, and rewards beyond the last container are
// dropped: five rewards on three containers show the first three. A null reward leaves its
// container hidden, and later ones do not move up.
void EndGameScreen::ShowRewards(std::vector<std::shared_ptr<Rewards::ItemReward>> rewards) {
  _shown.clear();
  // Hides the containers first, so a shorter list does not leave those of a longer one visible.
  for (const Engine::ObjectHandle& holder : _containers)
    if (Engine::GameObject* object = holder.Get()) object->SetActive(false);
  for (std::size_t i = 0; i < rewards.size() && i < _containers.size(); ++i) {
    if (!rewards[i]) continue;
    if (Engine::GameObject* object = _containers[i].Get()) object->SetActive(true);
    if (i < _rewardTexts.size())
      if (Engine::Text* label = _rewardTexts[i].Get())
        label->SetText(rewards[i]->ItemId() + " +" + std::to_string(rewards[i]->Amount()));
    // Recorded even when the container or label is gone, so _shown and the log line can name a
    // reward that has no visible slot.
    _shown.push_back(rewards[i]);
  }
  std::string listed;
  for (const auto& reward : _shown)
    listed += (listed.empty() ? "" : ", ") + reward->ItemId() + " +" + std::to_string(reward->Amount());
  Engine::Log::Info("The end screen shows the rewards: {}", listed.empty() ? std::string("none") : listed);
}

void EndGameScreen::ClaimClickHandler() {
  if (_isLoading) return;  // the first press stands until the screen is hidden
  _isLoading = true;
  Engine::Log::Info("The player goes back to the main menu from the end screen");
  if (_loadingManager != nullptr) _loadingManager->LoadMainMenu();
}

void EndGameScreen::QuitClickHandler() {
  if (_isLoading) return;
  _isLoading = true;
  Engine::Log::Info("The player quits from the end screen");
  if (_application != nullptr) _application->RequestQuit(0);
}

void EndGameScreen::OnEnable() {
  AbstractScreen::OnEnable();
  // Lets a screen that is shown again take presses again.
  _isLoading = false;
  // A token value of 0 means not subscribed, so enabling twice does not attach a second handler.
  if (Engine::Button* button = _claimButton.Get(); button != nullptr && _claimToken.value == 0)
    _claimToken = button->OnClick.Subscribe([this] { ClaimClickHandler(); });
  if (Engine::Button* button = _quitButton.Get(); button != nullptr && _quitToken.value == 0)
    _quitToken = button->OnClick.Subscribe([this] { QuitClickHandler(); });
}

void EndGameScreen::OnDisable() {
  if (Engine::Button* button = _claimButton.Get(); button != nullptr && _claimToken.value != 0)
    button->OnClick.Unsubscribe(_claimToken);
  if (Engine::Button* button = _quitButton.Get(); button != nullptr && _quitToken.value != 0)
    button->OnClick.Unsubscribe(_quitToken);
  // Cleared even when a button has gone, so that the next OnEnable subscribes afresh.
  _claimToken = _quitToken = {};
  AbstractScreen::OnDisable();
}

void EndGameScreen::Serialize(Engine::JsonArchive& archive) {
  AbstractScreen::Serialize(archive);
  archive.Field("_claimButton", _claimButton);
  archive.Field("_quitButton", _quitButton);
  archive.Field("_containers", _containers);
  archive.Field("_rewardTexts", _rewardTexts);
}

}  // namespace Implementations::GameplayUI
