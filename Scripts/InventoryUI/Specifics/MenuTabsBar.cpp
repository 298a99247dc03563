/*
 * Connects two tab buttons to showing and hiding the inventory screen through the UI manager. Both
 * click handlers ask the manager for the screen instead of keeping a handle to it, and _isShowing
 * covers the time in which a show is still awaited. OnEnable and OnDisable pair the button
 * subscriptions.
 */
#include "InventoryUI/Specifics/MenuTabsBar.h"

#include "Engine/Content/ObjectReferences.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Engine/UI/Button.h"
#include "InventoryUI/Specifics/InventoryScreen.h"
#include "UI/Basics/UiManager.h"

namespace Implementations::InventoryUI {

namespace {
constexpr int kScreensLayer = 7;
}

void MenuTabsBar::InventoryClickHandler() {
  if (_isShowing || !_uiManager) return;
  // The manager may return a screen that exists but is inactive, so a non-null result alone does
  // not block showing it.
  if (InventoryScreen* shown = _uiManager->GetUiElement<InventoryScreen>();
      shown != nullptr && shown->GetGameObject().ActiveInHierarchy())
    return;
  Show().Forget();
}

Engine::Task<> MenuTabsBar::Show() {
  // Set before the await, so a tap that arrives while the screen is being shown returns early in
  // InventoryClickHandler.
  _isShowing = true;
  const auto screen = co_await _uiManager->ShowUiElement<InventoryScreen>(kScreensLayer);
  _isShowing = false;
  if (screen.Get() != nullptr) Engine::Log::Info("The inventory screen is shown");
}

void MenuTabsBar::MenuClickHandler() {
  if (!_uiManager) return;
  InventoryScreen* shown = _uiManager->GetUiElement<InventoryScreen>();
  if (shown == nullptr) return;
  _uiManager->HideUiElement(Engine::ComponentHandle<Engine::Component>(shown));
  Engine::Log::Info("The inventory screen is hidden");
}

void MenuTabsBar::OnEnable() {
  // A token value of 0 means not subscribed; the check keeps a repeated enabling from handling one
  // click twice.
  if (Engine::Button* button = _inventoryButton.Get(); button != nullptr && _inventoryToken.value == 0)
    _inventoryToken = button->OnClick.Subscribe([this] { InventoryClickHandler(); });
  if (Engine::Button* button = _menuButton.Get(); button != nullptr && _menuToken.value == 0)
    _menuToken = button->OnClick.Subscribe([this] { MenuClickHandler(); });
}

void MenuTabsBar::OnDisable() {
  if (Engine::Button* button = _inventoryButton.Get()) button->OnClick.Unsubscribe(_inventoryToken);
  if (Engine::Button* button = _menuButton.Get()) button->OnClick.Unsubscribe(_menuToken);
  // Reset to 0 so that the next OnEnable subscribes again.
  _inventoryToken = _menuToken = {};
}

void MenuTabsBar::Serialize(Engine::JsonArchive& archive) {
  archive.Field("_inventoryButton", _inventoryButton);
  archive.Field("_menuButton", _menuButton);
}

}  // namespace Implementations::InventoryUI
