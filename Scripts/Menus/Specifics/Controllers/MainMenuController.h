#pragma once

#include <memory>
#include <string_view>

#include "Engine/Core/Registered.h"
#include "Engine/Injection/Injectable.h"
#include "Engine/Scene/Component.h"
#include "Engine/Tasks/ScopedCancellation.h"
#include "Engine/Tasks/Task.h"

namespace Implementations::UI {
class UiManager;
}

namespace Implementations::Menus {

/// The menu scene's starter: once injected it shows the main menu screen on layer 7, then
/// the navigation bar on layer 8; when its scene goes away it hides every main menu screen
/// and navigation bar.
class MainMenuController : public Engine::Registered<MainMenuController, Engine::Component>,
                           public Engine::Injectable<MainMenuController> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Menus.MainMenuController, Game";
  static constexpr int kMainMenuLayer = 7;
  static constexpr int kNavigationLayer = 8;

  void Construct(std::shared_ptr<UI::UiManager> uiManager);

  void OnEnable() override;
  void OnDisable() override;
  void Serialize(Engine::JsonArchive&) override {}

 private:
  Engine::Task<> ShowMenu(Engine::CancellationToken token);

  std::shared_ptr<UI::UiManager> _uiManager;
  Engine::ScopedCancellation _enabled;
  bool _isConstructed = false;
  bool _shown = false;
};

}  // namespace Implementations::Menus
