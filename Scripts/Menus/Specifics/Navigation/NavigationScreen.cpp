#include "Menus/Specifics/Navigation/NavigationScreen.h"

#include "Engine/Core/Log.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Engine/Tasks/Waits.h"
#include "UI/Basics/UiManager.h"
#include "UI/Specifics/UiElement.h"
#include "UI/Specifics/Views/Button.h"

namespace Implementations::Menus {

void NavigationScreen::Construct(std::shared_ptr<UI::UiManager> uiManager) { _uiManager = std::move(uiManager); }

void NavigationScreen::InitializeButtons() {
  for (std::size_t i = 0; i < _tabs.size(); ++i)
    if (UI::Button* button = _tabs[i].Button())
      button->SetState(i == 0 ? UI::ButtonState::Active : UI::ButtonState::Unactive);
  _buttonsInitialized = true;
}

Engine::Task<> NavigationScreen::InitializeButtonsAtFrameEnd(Engine::CancellationToken token) {
  co_await Engine::NextFrame(Engine::FramePhase::EndOfFrame, token);
  if (!_buttonsInitialized) InitializeButtons();
}

int NavigationScreen::SelectedTab() const {
  for (std::size_t i = 0; i < _tabs.size(); ++i)
    if (UI::Button* button = _tabs[i].Button(); button != nullptr && button->GetButtonState() == UI::ButtonState::Active)
      return static_cast<int>(i);
  return -1;
}

Engine::Task<> NavigationScreen::SelectTab(int index) {
  if (index < 0 || index >= static_cast<int>(_tabs.size()) || !_uiManager) co_return;
  UI::Button* selected = _tabs[index].Button();
  if (selected == nullptr || selected->GetButtonState() == UI::ButtonState::Active) co_return;
  for (std::size_t i = 0; i < _tabs.size(); ++i)
    if (UI::Button* button = _tabs[i].Button(); button != nullptr && static_cast<int>(i) != index)
      button->SetState(UI::ButtonState::Unactive);
  selected->SetState(UI::ButtonState::Active);
  Engine::Log::Info("The navigation bar opens the tab {}", _tabs[index].ScreenName());
  const std::shared_ptr<UI::UiManager> uiManager = _uiManager;
  const NavigationTab tab = _tabs[index];
  std::vector<std::type_index> others;
  for (std::size_t i = 0; i < _tabs.size(); ++i)
    if (static_cast<int>(i) != index && _tabs[i].ScreenClass() != tab.ScreenClass())
      others.push_back(_tabs[i].ScreenClass());
  co_await uiManager->ShowUiElement(tab.ScreenClass(), tab.Layer());
  for (const std::type_index& other : others) uiManager->HideAllUiElements(other);
}

void NavigationScreen::OnEnable() {
  AbstractScreen::OnEnable();
  _enabled.Begin();
  // The tab buttons take their authored look when they wake, after this: the selection is
  // set at the end of the frame.
  if (!_buttonsInitialized) InitializeButtonsAtFrameEnd(_enabled.Token()).Forget();
  _clickTokens.assign(_tabs.size(), {});
  for (std::size_t i = 0; i < _tabs.size(); ++i)
    if (UI::Button* button = _tabs[i].Button())
      _clickTokens[i] = button->OnPointerClick.Subscribe([this, i] { SelectTab(static_cast<int>(i)).Forget(); });
}

void NavigationScreen::OnDisable() {
  _enabled.End();
  for (std::size_t i = 0; i < _tabs.size() && i < _clickTokens.size(); ++i)
    if (UI::Button* button = _tabs[i].Button(); button != nullptr && _clickTokens[i].value != 0)
      button->OnPointerClick.Unsubscribe(_clickTokens[i]);
  _clickTokens.clear();
  AbstractScreen::OnDisable();
}

void NavigationScreen::Serialize(Engine::JsonArchive& archive) {
  AbstractScreen::Serialize(archive);
  archive.Field("_tabs", _tabs);
}

}  // namespace Implementations::Menus
