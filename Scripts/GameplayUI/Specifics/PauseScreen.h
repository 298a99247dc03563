#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Core/Registered.h"
#include "Engine/Injection/Injectable.h"
#include "Engine/Scene/ComponentHandle.h"
#include "Engine/Scene/ObjectHandle.h"
#include "GameplayUI/Specifics/MiniatureCardContainer.h"
#include "UI/Specifics/Views/AbstractScreen.h"

namespace Engine {
class Application;
class Button;
}  // namespace Engine
namespace Implementations::Gameplay {
class GameplayManager;
}
namespace Implementations::Skills {
class UpgradeGameplayManager;
}
namespace Implementations::UI {
class IUiManager;
}

namespace Implementations::GameplayUI {

/// The pause screen (layer 7), shown by the HUD after it stopped the level clock. While it
/// is shown the run is marked paused. Resume hides it and lets the clock go on. Home opens
/// the quit confirmation (`_warninngScreen`), Cancel closes it; Quit ends the run and, as
/// long as there is no menu to go back to, quits the game. Content: the screen's fields,
/// "_resumeButton", "_homeButton", "_cancelButton", "_quitButton" (engine buttons) and
/// "_warninngScreen" (the confirmation panel's object).
class PauseScreen : public Engine::Injectable<PauseScreen, Engine::Registered<PauseScreen, UI::AbstractScreen>> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.GameplayUI.PauseScreen, Game";

  void Construct(Gameplay::GameplayManager& gameplayManager, std::shared_ptr<UI::IUiManager> uiManager,
                 Engine::Application& application, Skills::UpgradeGameplayManager& upgrades);

  void Resume();
  void Home();
  void Cancel();
  void Quit();

  void OnEnable() override;
  void OnDisable() override;
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  Engine::ComponentHandle<Engine::Button> _resumeButton;
  Engine::ComponentHandle<Engine::Button> _homeButton;
  Engine::ComponentHandle<Engine::Button> _cancelButton;
  Engine::ComponentHandle<Engine::Button> _quitButton;
  Engine::ObjectHandle _warninngScreen;
  std::vector<Engine::ComponentHandle<MiniatureCardContainer>> _miniatureSkills;

  Gameplay::GameplayManager* _gameplayManager = nullptr;
  std::shared_ptr<UI::IUiManager> _uiManager;
  Engine::Application* _application = nullptr;
  Skills::UpgradeGameplayManager* _upgrades = nullptr;
  Engine::SubscriptionToken _resumeToken, _homeToken, _cancelToken, _quitToken;
};

}  // namespace Implementations::GameplayUI
