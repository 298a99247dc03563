/*
 * Turns the first record with an unopened box into the panel's view, and a press on a box into
 * granted rewards. Construct ties the boxes to Open; UpdateView works out each box's state and
 * writes it into the record; Open accepts just the boxes marked ready there, grants their cases,
 * saves, shows the rewards and refreshes. Both methods change the record in place, so its ints
 * decide what may be opened, and _isOpening keeps two openings from overlapping.
 */
#include "Menus/Specifics/MainScreen/MainMenuRewardPanel.h"

#include <string>

#include "Cases/Basics/CasesManager.h"
#include "Engine/Content/ObjectReferences.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Levels/Basics/LevelsManager.h"
#include "Levels/Specifics/ProgressLevelManager.h"
#include "Menus/Basics/RewardBoxStates.h"
#include "Menus/Specifics/MainScreen/RewardBox.h"
#include "Menus/Specifics/RewardScreens/OpenRewardScreen.h"
#include "UI/Basics/UiManager.h"

namespace Implementations::Menus {

using Levels::RewardBoxState;

namespace {
constexpr int kRewardScreenLayer = 10;
constexpr int kOpened = static_cast<int>(RewardBoxState::Opened);
}  // namespace

void MainMenuRewardPanel::Construct(Levels::ProgressLevelManager& progressLevelManager,
                                    Levels::LevelsManager& levelsManager, Cases::CasesManager& casesManager,
                                    std::shared_ptr<UI::UiManager> uiManager) {
  _progressLevelManager = &progressLevelManager;
  _levelsManager = &levelsManager;
  _casesManager = &casesManager;
  _uiManager = std::move(uiManager);
  // A second injection must not subscribe again, or one press would call Open twice.
  if (!_isConstructed) {
    // The boxes live and die with the panel: one subscription each, for its whole life.
    for (const auto& handle : _rewardBoxes)
      if (RewardBox* box = handle.Get()) box->OnOpen.Subscribe([this](int index) { Open(index).Forget(); });
  }
  _isConstructed = true;
  // When the panel was enabled before injection, OnEnable skipped the refresh, so it is made up
  // for here.
  if (IsActiveAndEnabled()) UpdateView();
}

void MainMenuRewardPanel::OnEnable() {
  _enabled.Begin();
  if (_isConstructed) UpdateView();
}

void MainMenuRewardPanel::OnDisable() { _enabled.End(); }

void MainMenuRewardPanel::UpdateView() {
  if (!_isConstructed) return;
  Levels::ProgressData* record = _progressLevelManager->GetProgressDataWithoutOpenedCase();
  if (Engine::GameObject* content = _content.Get()) content->SetActive(record != nullptr);
  if (record == nullptr) return;  // every box of every level is opened: nothing to show
  const auto levelData = _levelsManager->GetLeveData(record->Level);
  // Missing level data or spawn settings count as zero waves, which gives a progress of 0.
  const int wavesCount =
      levelData && levelData->EnemiesSpawnConfig() ? levelData->EnemiesSpawnConfig()->WavesCount() : 0;
  const float progress = WavesProgress(record->Waves, wavesCount);
  if (Engine::Image* fill = _fillProgressImage.Get()) fill->SetFillAmount(progress);
  if (Engine::Text* label = _levelProgressText.Get()) label->SetText("LVL " + std::to_string(record->Level));
  // A reference into the record: the writes below change the record itself.
  auto& states = record->CasesState();
  bool changed = false;
  for (std::size_t i = 0; i < _rewardBoxes.size() && i < states.size(); ++i) {
    RewardBox* box = _rewardBoxes[i].Get();
    if (box == nullptr) continue;
    // With 6 of 10 waves done and thresholds of 0.5 and 0.9, the first box becomes ready and the
    // second stays closed.
    const RewardBoxState state = RefreshedBoxState(states[i], box->AmountPercentToOpen(), progress);
    changed = changed || states[i] != static_cast<int>(state);
    states[i] = static_cast<int>(state);
    box->UpdateAppearance(state);
  }
  // Saved only when a state differs from the stored one, so a plain refresh writes nothing.
  if (changed) _progressLevelManager->ProvideLevelProgress();
}

Engine::Task<> MainMenuRewardPanel::Open(int index) {
  if (!_isConstructed) co_return;
  // One opening at a time: a press that lands while the last opening is still being shown
  // (the reward screen loading or up) opens nothing, even on a box the refresh made ready.
  if (_isOpening || (_uiManager && _uiManager->ContainsUiElement(typeid(OpenRewardScreen)))) co_return;
  Levels::ProgressData* record = _progressLevelManager->GetProgressDataWithoutOpenedCase();
  if (record == nullptr) co_return;
  auto& states = record->CasesState();
  // Only a ready box opens: a second click on a box being opened pays nothing again.
  if (index < 0 || index >= static_cast<int>(states.size()) || states[index] != static_cast<int>(RewardBoxState::Ready))
    co_return;
  const int level = record->Level;
  Cases::CasesManager::RewardList rewards;
  // Two ready boxes grant two cases, merged into one list. One ready box beside a closed or opened
  // one takes the other branch and grants a single case.
  if (AllBoxesReady(states)) {
    for (std::size_t i = 0; i < states.size(); ++i) {
      states[i] = kOpened;
      if (i < _rewardBoxes.size())
        if (RewardBox* box = _rewardBoxes[i].Get()) box->SetOpenedAppearance();
      for (auto& reward : _casesManager->OpenPurchasedCase(kLevelCase)) rewards.push_back(std::move(reward));
    }
  } else {
    states[index] = kOpened;
    if (index < static_cast<int>(_rewardBoxes.size()))
      if (RewardBox* box = _rewardBoxes[index].Get()) box->SetOpenedAppearance();
    rewards = _casesManager->OpenPurchasedCase(kLevelCase);
  }
  // Saved before the screen is shown: the rewards are already granted, so a screen that fails to
  // load must not leave the boxes ready to pay again.
  _progressLevelManager->ProvideLevelProgress();
  Engine::Log::Info("Reward box {} of level {} opened: {} rewards", index, level, rewards.size());
  // The panel may be destroyed during the wait. The locals hold what is needed meanwhile, and this
  // handle tells afterwards whether members may still be touched.
  const Engine::ComponentHandle<MainMenuRewardPanel> self(this);
  const std::shared_ptr<UI::UiManager> uiManager = _uiManager;
  const Engine::CancellationToken token = _enabled.Token();
  _isOpening = true;
  Engine::ComponentHandle<OpenRewardScreen> screen;
  try {
    screen = co_await uiManager->ShowUiElement<OpenRewardScreen>(kRewardScreenLayer);
  } catch (...) {
    // Left set, the flag would make the panel ignore all later presses.
    if (self.Get() != nullptr) _isOpening = false;
    throw;
  }
  // Done before the check on the panel, so the player sees the rewards even when the panel is
  // gone.
  if (OpenRewardScreen* shown = screen.Get()) shown->SetRewards(rewards);
  else Engine::Log::Warning("The reward screen could not be shown; the rewards were granted all the same");
  if (self.Get() == nullptr) co_return;
  _isOpening = false;
  // Moves on to the next record, or hides the content when none is left. A cancelled token means
  // the panel was disabled during the wait; OnEnable refreshes it when it comes back.
  if (!token.IsCancellationRequested()) UpdateView();
}

void MainMenuRewardPanel::Serialize(Engine::JsonArchive& archive) {
  archive.Field("_content", _content);
  archive.Field("_fillProgressImage", _fillProgressImage);
  archive.Field("_levelProgressText", _levelProgressText);
  // The order matters: the box at position i shows and sets state i of the record.
  archive.Field("_rewardBoxes", _rewardBoxes);
}

}  // namespace Implementations::Menus
