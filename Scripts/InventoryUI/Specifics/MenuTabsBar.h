#pragma once

#include <memory>
#include <string_view>

#include "Engine/Core/BasesOf.h"
#include "Engine/Core/Event.h"
#include "Engine/Injection/Injectable.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/ComponentHandle.h"
#include "Engine/Tasks/Task.h"

namespace Engine {
class Button;
}
namespace Implementations::UI {
class UiManager;
}

namespace Implementations::InventoryUI {

/// The menu's bottom tabs: the inventory tab shows the inventory screen on layer 7, the menu
/// tab hides it again. An inventory tap while the screen is being shown, or while it is
/// shown, does nothing, so a double tap shows it once. Content: "_inventoryButton",
/// "_menuButton" (the engine buttons it listens to).
class MenuTabsBar : public Engine::Component, public Engine::Injectable<MenuTabsBar> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.InventoryUI.MenuTabsBar, Game";
  using RegisteredBases = Engine::BasesOf<MenuTabsBar, Engine::Component>;

  void Construct(std::shared_ptr<UI::UiManager> uiManager) { _uiManager = std::move(uiManager); }

  void InventoryClickHandler();
  void MenuClickHandler();

  void OnEnable() override;
  void OnDisable() override;
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  Engine::Task<> Show();

  Engine::ComponentHandle<Engine::Button> _inventoryButton, _menuButton;
  std::shared_ptr<UI::UiManager> _uiManager;
  Engine::SubscriptionToken _inventoryToken, _menuToken;
  bool _isShowing = false;
};

}  // namespace Implementations::InventoryUI
