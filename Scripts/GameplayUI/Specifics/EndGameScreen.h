#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Core/Registered.h"
#include "Engine/Injection/Injectable.h"
#include "Engine/Scene/ComponentHandle.h"
#include "Engine/Scene/ObjectHandle.h"
#include "UI/Specifics/Views/AbstractScreen.h"

namespace Engine {
class Application;
class Button;
class Text;
}  // namespace Engine
namespace Implementations::Gameplay {
class GameplayController;
}
namespace Implementations::Levels {
class LevelsManager;
class ProgressLevelManager;
}  // namespace Implementations::Levels
namespace Implementations::Loading {
class LoadingManager;
}
namespace Implementations::Rewards {
class ItemReward;
class RewardsManager;
}  // namespace Implementations::Rewards

namespace Implementations::GameplayUI {

/// The base of the win and lose screens, shown by the level's end step on layer 10 after
/// the end list granted the level's rewards. It shows those rewards, one per holder
/// ("{item} +{amount}" on the holder's label; holders beyond the rewards are hidden, rewards
/// beyond the holders are not shown), and waits for the player: the claim button goes back
/// to the main menu (where the granted rewards already count), the quit button leaves the
/// game. The claim grants nothing, and only its first press counts until the screen is hidden.
/// Content: the screen's fields, "_claimButton", "_quitButton" (engine buttons),
/// "_containers" (the holders' objects) and "_rewardTexts" (their labels, same order).
class EndGameScreen : public Engine::Injectable<EndGameScreen, Engine::Registered<EndGameScreen, UI::AbstractScreen>> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.GameplayUI.EndGameScreen, Game";

  void Construct(Levels::LevelsManager& levelsManager, Loading::LoadingManager& loadingManager,
                 Rewards::RewardsManager& rewardsManager, Levels::ProgressLevelManager& progressLevelManager,
                 Engine::Application& application);

  /// Stores the finished run's controller and fills the reward views.
  void Initialize(Gameplay::GameplayController* controller);

  /// The rewards shown, in order.
  const std::vector<std::shared_ptr<Rewards::ItemReward>>& ShownRewards() const { return _shown; }

  virtual void ClaimClickHandler();
  void QuitClickHandler();

  void OnEnable() override;
  void OnDisable() override;
  void Serialize(Engine::JsonArchive& archive) override;

 protected:
  /// Asks for the rewards of the finished level and shows them; empty in the base.
  virtual void InitializeRewardViews() {}
  void ShowRewards(std::vector<std::shared_ptr<Rewards::ItemReward>> rewards);

  Levels::LevelsManager* _levelsManager = nullptr;
  Loading::LoadingManager* _loadingManager = nullptr;
  Rewards::RewardsManager* _rewardsManager = nullptr;
  Levels::ProgressLevelManager* _progressLevelManager = nullptr;
  Engine::ComponentHandle<Gameplay::GameplayController> _gameplayController;

 private:
  Engine::ComponentHandle<Engine::Button> _claimButton;
  Engine::ComponentHandle<Engine::Button> _quitButton;
  std::vector<Engine::ObjectHandle> _containers;
  std::vector<Engine::ComponentHandle<Engine::Text>> _rewardTexts;
  std::vector<std::shared_ptr<Rewards::ItemReward>> _shown;
  Engine::Application* _application = nullptr;
  bool _isLoading = false;
  Engine::SubscriptionToken _claimToken, _quitToken;
};

}  // namespace Implementations::GameplayUI
