#pragma once

#include <memory>
#include <string_view>

#include "Engine/Core/Registered.h"
#include "Engine/Injection/Injectable.h"
#include "Engine/Scene/ComponentHandle.h"
#include "UI/Specifics/Views/AbstractScreen.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine
namespace Implementations::Levels {
class LevelsManager;
class ProgressLevelManager;
}  // namespace Implementations::Levels
namespace Implementations::Loading {
class LoadingManager;
}
namespace Implementations::UI {
class UiManager;
}

namespace Implementations::Menus {

class MainMenuRewardPanel;

/// The main menu (layer 7): the selected level's "{n}. {name}" and "WAVES Completed: {w}/{W}",
/// two arrows that step one level at a time between level 1 and the available level (each
/// shown only where a level is reachable: no left arrow at level 1, no right arrow at the
/// available level), the level-progress reward panel, and the play button, which loads the
/// selected level and hides this screen and the navigation bar. The selection is not saved
/// here. Only the first play press counts until the screen is shown again. Content: the
/// screen's fields, "_playButton", "_leftArrowButton", "_rightArrowButton" (engine buttons),
/// "_levelText", "_waveText", "_mainMenuRewardPanel".
class MainMenuScreen
    : public Engine::Injectable<MainMenuScreen, Engine::Registered<MainMenuScreen, UI::AbstractScreen>> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Menus.MainMenuScreen, Game";

  void Construct(Levels::ProgressLevelManager& progressLevelManager, Loading::LoadingManager& loadingManager,
                 Levels::LevelsManager& levelsManager, std::shared_ptr<UI::UiManager> uiManager);

  /// Title, waves, arrows and reward panel from the current state.
  void UpdateScreen();
  void UpdateTitleText();
  /// Left arrow shown above level 1, right arrow shown below the available level.
  void UpdateArrows();
  /// Selects the level one step in `direction` (-1 or +1) and refreshes the screen.
  void ChangeLevel(int direction);
  void PlayClickHandler();

  void OnEnable() override;
  void OnDisable() override;
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  void Subscribe(bool subscribe);

  Levels::ProgressLevelManager* _progressLevelManager = nullptr;
  Loading::LoadingManager* _loadingManager = nullptr;
  Levels::LevelsManager* _levelsManager = nullptr;
  std::shared_ptr<UI::UiManager> _uiManager;
  Engine::ComponentHandle<Engine::Button> _playButton;
  Engine::ComponentHandle<Engine::Button> _leftArrowButton;
  Engine::ComponentHandle<Engine::Button> _rightArrowButton;
  Engine::ComponentHandle<Engine::Text> _levelText;
  Engine::ComponentHandle<Engine::Text> _waveText;
  Engine::ComponentHandle<MainMenuRewardPanel> _mainMenuRewardPanel;
  Engine::SubscriptionToken _playToken, _leftToken, _rightToken;
  bool _isConstructed = false;
  bool _isLoading = false;
};

}  // namespace Implementations::Menus
