/*
 * Draws the main menu from the level and progress managers and turns its three buttons into level
 * changes or the start of gameplay. The screen works once it is both constructed and enabled, and
 * the two may come in either order: Construct refreshes a screen that is already active, and
 * OnEnable refreshes one that is already constructed. Clicks reach ChangeLevel and
 * PlayClickHandler through the subscriptions made in Subscribe. Both handlers ignore input while
 * _isLoading is set, which a play press sets and OnEnable clears.
 */
#include "Menus/Specifics/MainScreen/MainMenuScreen.h"

#include <string>

#include "Engine/Content/ObjectReferences.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Levels/Basics/LevelsManager.h"
#include "Levels/Specifics/ProgressLevelManager.h"
#include "Loading/Basics/LoadingManager.h"
#include "Menus/Specifics/MainScreen/MainMenuRewardPanel.h"
#include "Menus/Specifics/Navigation/NavigationScreen.h"
#include "UI/Basics/UiManager.h"

namespace Implementations::Menus {

void MainMenuScreen::Construct(Levels::ProgressLevelManager& progressLevelManager,
                               Loading::LoadingManager& loadingManager, Levels::LevelsManager& levelsManager,
                               std::shared_ptr<UI::UiManager> uiManager) {
  _progressLevelManager = &progressLevelManager;
  _loadingManager = &loadingManager;
  _levelsManager = &levelsManager;
  _uiManager = std::move(uiManager);
  // Set only after the manager pointers are stored, because the other methods test this flag alone
  // before they dereference them.
  _isConstructed = true;
  if (IsActiveAndEnabled()) UpdateScreen();
}

void MainMenuScreen::UpdateTitleText() {
  if (!_isConstructed) return;
  const int level = _levelsManager->CurrentLevel();
  const auto data = _levelsManager->GetCurrentLevelData();
  // A level without data still gets its number: level 3 then reads "3. " with nothing after it.
  if (Engine::Text* title = _levelText.Get())
    title->SetText(std::to_string(level) + ". " + (data ? data->Name() : std::string()));
  const int waves = _progressLevelManager->GetProgressData(level).Waves;
  // The total falls back to 0 when the level has no data or no spawn config, so 4 completed waves
  // would read "4/0".
  const int wavesCount = data && data->EnemiesSpawnConfig() ? data->EnemiesSpawnConfig()->WavesCount() : 0;
  if (Engine::Text* label = _waveText.Get())
    label->SetText("WAVES Completed: " + std::to_string(waves) + "/" + std::to_string(wavesCount));
}

void MainMenuScreen::UpdateArrows() {
  if (!_isConstructed) return;
  const int level = _levelsManager->CurrentLevel();
  const int available = _levelsManager->AvailableLevel();
  // With levels 1 to 3 available, level 1 shows only the right arrow, level 2 both and level 3
  // only the left. With a single available level both stay hidden.
  const bool left = level > 1;
  const bool right = level < available;
  if (Engine::Button* arrow = _leftArrowButton.Get()) arrow->GetGameObject().SetActive(left);
  if (Engine::Button* arrow = _rightArrowButton.Get()) arrow->GetGameObject().SetActive(right);
  Engine::Log::Info("The main menu shows level {} of {}: left arrow {}, right arrow {}", level, available,
                    left ? "shown" : "hidden", right ? "shown" : "hidden");
}

void MainMenuScreen::UpdateScreen() {
  if (!_isConstructed) return;
  UpdateTitleText();
  UpdateArrows();
  if (MainMenuRewardPanel* panel = _mainMenuRewardPanel.Get()) panel->UpdateView();
}

void MainMenuScreen::ChangeLevel(int direction) {
  if (!_isConstructed || _isLoading) return;
  // At level 1 a step of -1 gives 0, and at level 3 of 3 a step of +1 gives 4; both fail the range
  // test below and leave the selection alone.
  const int target = _levelsManager->CurrentLevel() + direction;
  // The arrows are hidden past the ends; a press that reaches one anyway changes nothing.
  if (target < 1 || target > _levelsManager->AvailableLevel()) return;
  _levelsManager->SelectLevel(target);
  Engine::Log::Info("The main menu selects level {}", target);
  UpdateScreen();
}

void MainMenuScreen::PlayClickHandler() {
  if (!_isConstructed || _isLoading) return;
  _isLoading = true;  // the first press stands until the screen is shown again
  Engine::Log::Info("The main menu plays level {}", _levelsManager->CurrentLevel());
  _loadingManager->LoadGameplay();
  if (_uiManager) {
    // A missing UI manager skips only the hiding; gameplay has been asked to load by then.
    _uiManager->HideUiElement(Engine::ComponentHandle<Engine::Component>(this));
    if (NavigationScreen* navigation = _uiManager->GetUiElement<NavigationScreen>())
      _uiManager->HideUiElement(Engine::ComponentHandle<Engine::Component>(navigation));
  }
}

void MainMenuScreen::Subscribe(bool subscribe) {
  const auto bind = [subscribe](const Engine::ComponentHandle<Engine::Button>& handle, Engine::SubscriptionToken& token,
                                std::function<void()> action) {
    Engine::Button* button = handle.Get();
    // A token value of 0 means "not subscribed", so subscribing twice without a disable in between
    // cannot make one click run its action twice.
    if (subscribe && button != nullptr && token.value == 0) token = button->OnClick.Subscribe(std::move(action));
    else if (!subscribe && token.value != 0) {
      if (button != nullptr) button->OnClick.Unsubscribe(token);
      // The token is cleared even when the button is already gone, so that a later enable can
      // subscribe again.
      token = {};
    }
  };
  bind(_playButton, _playToken, [this] { PlayClickHandler(); });
  bind(_leftArrowButton, _leftToken, [this] { ChangeLevel(-1); });
  bind(_rightArrowButton, _rightToken, [this] { ChangeLevel(+1); });
}

void MainMenuScreen::OnEnable() {
  AbstractScreen::OnEnable();
  // The same screen can be shown again after a play press; without this reset its play button and
  // arrows would stay dead.
  _isLoading = false;
  UpdateScreen();
  Subscribe(true);
}

void MainMenuScreen::OnDisable() {
  Subscribe(false);
  AbstractScreen::OnDisable();
}

void MainMenuScreen::Serialize(Engine::JsonArchive& archive) {
  AbstractScreen::Serialize(archive);
  archive.Field("_playButton", _playButton);
  archive.Field("_leftArrowButton", _leftArrowButton);
  archive.Field("_rightArrowButton", _rightArrowButton);
  archive.Field("_levelText", _levelText);
  archive.Field("_waveText", _waveText);
  archive.Field("_mainMenuRewardPanel", _mainMenuRewardPanel);
}

}  // namespace Implementations::Menus
