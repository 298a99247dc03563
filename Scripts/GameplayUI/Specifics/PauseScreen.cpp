/*
 * Keeps the run marked as paused while the screen is enabled and turns its four buttons into
 * actions. OnEnable fills the skill row, subscribes the buttons, closes the confirmation and
 * pauses; OnDisable removes the subscriptions and the pause. The level clock is handled apart from
 * that mark: Resume and Quit start it again themselves. Construct has to run before the first
 * OnEnable, because a manager that is still null is skipped without an error.
 */
#include "GameplayUI/Specifics/PauseScreen.h"

#include "Engine/Application/Application.h"
#include "Engine/Content/ObjectReferences.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Engine/UI/Button.h"
#include "Gameplay/Basics/GameplayManager.h"
#include "Skills/Basics/UpgradeGameplayManager.h"
#include "UI/Basics/IUiManager.h"

namespace Implementations::GameplayUI {

namespace {

void Bind(const Engine::ComponentHandle<Engine::Button>& button, Engine::SubscriptionToken& token,
          std::function<void()> handler) {
  // A token value of 0 stands for "not subscribed", so a repeated OnEnable does not add a second
  // handler that would run the action twice per click.
  if (Engine::Button* b = button.Get(); b != nullptr && token.value == 0) token = b->OnClick.Subscribe(std::move(handler));
}

void Unbind(const Engine::ComponentHandle<Engine::Button>& button, Engine::SubscriptionToken& token) {
  if (Engine::Button* b = button.Get(); b != nullptr && token.value != 0) b->OnClick.Unsubscribe(token);
  // The token is reset even when the button no longer resolves; a leftover value would make the
  // next Bind skip the subscription.
  token = {};
}

}  // namespace

void PauseScreen::Construct(Gameplay::GameplayManager& gameplayManager, std::shared_ptr<UI::IUiManager> uiManager,
                            Engine::Application& application, Skills::UpgradeGameplayManager& upgrades) {
  _upgrades = &upgrades;
  _gameplayManager = &gameplayManager;
  _uiManager = std::move(uiManager);
  _application = &application;
}

void PauseScreen::OnEnable() {
  AbstractScreen::OnEnable();
  if (_upgrades != nullptr) MiniatureCardContainer::Fill(_miniatureSkills, _upgrades->GetCurrentUpgradeDatas());
  Bind(_resumeButton, _resumeToken, [this] { Resume(); });
  Bind(_homeButton, _homeToken, [this] { Home(); });
  Bind(_cancelButton, _cancelToken, [this] { Cancel(); });
  Bind(_quitButton, _quitToken, [this] { Quit(); });
  // Resume does not close the confirmation, so a panel left open would otherwise still be showing
  // at the next pause.
  if (Engine::GameObject* warning = _warninngScreen.Get()) warning->SetActive(false);
  if (_gameplayManager != nullptr) _gameplayManager->PauseGameplay();
}

void PauseScreen::OnDisable() {
  Unbind(_resumeButton, _resumeToken);
  Unbind(_homeButton, _homeToken);
  Unbind(_cancelButton, _cancelToken);
  Unbind(_quitButton, _quitToken);
  if (_gameplayManager != nullptr) _gameplayManager->UnpauseGameplay();
  AbstractScreen::OnDisable();
}

void PauseScreen::Resume() {
  Engine::Log::Info("Resumed");
  if (_uiManager) _uiManager->HideUiElement(Engine::ComponentHandle<Engine::Component>(this));
  // Unpausing in OnDisable does not touch the clock from here, so hiding the screen is paired with
  // an explicit clock resume.
  if (_gameplayManager != nullptr) _gameplayManager->Clock().Resume();
}

// Only reveals the confirmation; the run and the clock stay as they are until Quit.
void PauseScreen::Home() {
  if (Engine::GameObject* warning = _warninngScreen.Get()) warning->SetActive(true);
}

void PauseScreen::Cancel() {
  if (Engine::GameObject* warning = _warninngScreen.Get()) warning->SetActive(false);
}

void PauseScreen::Quit() {
  Cancel();
  if (_gameplayManager != nullptr) _gameplayManager->Clock().Resume();
  if (_gameplayManager != nullptr) _gameplayManager->EndGameplay();
  Engine::Log::Info("The player quit the level from the pause screen");
  if (_uiManager) _uiManager->HideUiElement(Engine::ComponentHandle<Engine::Component>(this));
  // There is no menu to go back to yet: leave the game, saving on the way out.
  if (_application != nullptr) _application->RequestQuit(0);
}

void PauseScreen::Serialize(Engine::JsonArchive& archive) {
  AbstractScreen::Serialize(archive);
  archive.Field("_resumeButton", _resumeButton);
  archive.Field("_homeButton", _homeButton);
  archive.Field("_cancelButton", _cancelButton);
  archive.Field("_quitButton", _quitButton);
  archive.Field("_warninngScreen", _warninngScreen);
  archive.Field("_miniatureSkills", _miniatureSkills);
}

}  // namespace Implementations::GameplayUI
