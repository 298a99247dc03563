/*
 * Brings up the menu once the component is both enabled and injected, in whichever order that
 * happens. OnEnable starts ShowMenu, which waits for Construct, shows the main screen and then the
 * navigation bar; OnDisable cancels the token and hides both.
 */
#include "Menus/Specifics/Controllers/MainMenuController.h"

#include "Engine/Core/Log.h"
#include "Engine/Tasks/Waits.h"
#include "Menus/Specifics/MainScreen/MainMenuScreen.h"
#include "Menus/Specifics/Navigation/NavigationScreen.h"
#include "UI/Basics/UiManager.h"

namespace Implementations::Menus {

void MainMenuController::Construct(std::shared_ptr<UI::UiManager> uiManager) {
  _uiManager = std::move(uiManager);
  _isConstructed = true;
}

void MainMenuController::OnEnable() {
  _enabled.Begin();
  if (!_shown) ShowMenu(_enabled.Token()).Forget();
}

Engine::Task<> MainMenuController::ShowMenu(Engine::CancellationToken token) {
  co_await Engine::WaitUntil([this] { return _isConstructed; }, token);
  _shown = true;
  // A local owner keeps the manager alive across both waits, even if this component goes away.
  const std::shared_ptr<UI::UiManager> uiManager = _uiManager;
  const auto menu = co_await uiManager->ShowUiElement<MainMenuScreen>(kMainMenuLayer);
  if (!menu) Engine::Log::Error("The main menu screen could not be shown");
  // A disable during the first wait has already hidden the menu; a bar shown now would be left
  // behind.
  if (token.IsCancellationRequested()) co_return;
  const auto navigation = co_await uiManager->ShowUiElement<NavigationScreen>(kNavigationLayer);
  if (!navigation) Engine::Log::Error("The navigation bar could not be shown");
  else navigation.Get()->InitializeButtons();
  Engine::Log::Info("The main menu is shown");
}

void MainMenuController::OnDisable() {
  _enabled.End();
  if (_uiManager) {
    _uiManager->HideAllUiElements<MainMenuScreen>();
    _uiManager->HideAllUiElements<NavigationScreen>();
  }
}

}  // namespace Implementations::Menus
