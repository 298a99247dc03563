#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Core/Registered.h"
#include "Engine/Injection/Injectable.h"
#include "Engine/Scene/ComponentHandle.h"
#include "Engine/Tasks/ScopedCancellation.h"
#include "Engine/Tasks/Task.h"
#include "Rewards/Basics/IRewardsService.h"
#include "Rewards/Specifics/ItemReward.h"
#include "UI/Specifics/Views/AbstractScreen.h"

namespace Engine {
class Animator;
class Button;
class Image;
}  // namespace Engine
namespace Implementations::Events {
class EventsManager;
}
namespace Implementations::UI {
class BaseDataContainer;
class UiManager;
}  // namespace Implementations::UI

namespace Implementations::Menus {

/// The screen of the rewards won from the level-progress boxes (layer 10). It opens idle
/// with the closed case; the open button opens it (the opened case, trigger "open"); only
/// then does the close button act: trigger "close", `TakeCaseEvent` on the event bus, and
/// after 550 ms of game time the screen hides. The item rewards are summed by item id in
/// order of first appearance and fill the reward views in order (views beyond the rewards
/// are hidden, rewards beyond the views are not shown). Content: the screen's fields,
/// "_openRewrdScreenAnimator" (optional), "_openButton", "_closeButton" (engine buttons),
/// "_caseImage", "_caseSprites" (closed, opened), "_rewardViews" (cards bound to one reward).
class OpenRewardScreen
    : public Engine::Injectable<OpenRewardScreen, Engine::Registered<OpenRewardScreen, UI::AbstractScreen>> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Menus.OpenRewardScreen, Game";
  static constexpr const char* OpenAnimation = "open";
  static constexpr const char* IdleAnimation = "idle";
  static constexpr const char* CloseAnimation = "close";
  /// Game time between the close press and the screen hiding, in seconds.
  static constexpr double kCloseDelaySeconds = 0.55;

  void Construct(std::shared_ptr<UI::UiManager> uiManager, Events::EventsManager& eventsManager);

  /// Keeps the item rewards (summed by id) and fills the views with them.
  void SetRewards(const std::vector<std::shared_ptr<Services::Rewards::IReward>>& rewards);
  /// The open button: shows the opened case and arms the close button.
  void TryOpenCase();
  /// The close button: announces the taken case and hides the screen after the delay.
  Engine::Task<> ClosePanel();

  const std::vector<std::shared_ptr<Rewards::ItemReward>>& Rewards() const { return _rewards; }
  /// Sets the authored parts: the two buttons and the reward cards.
  void SetParts(Engine::ComponentHandle<Engine::Button> openButton, Engine::ComponentHandle<Engine::Button> closeButton,
                std::vector<Engine::ComponentHandle<UI::BaseDataContainer>> rewardViews) {
    _openButton = openButton;
    _closeButton = closeButton;
    _rewardViews = std::move(rewardViews);
  }
  bool IsOpened() const { return _opened; }

  void OnEnable() override;
  void OnDisable() override;
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  void SetTrigger(const char* trigger);
  void SetButtonVisible(const Engine::ComponentHandle<Engine::Button>& button, bool visible);

  std::shared_ptr<UI::UiManager> _uiManager;
  Events::EventsManager* _eventsManager = nullptr;
  Engine::ComponentHandle<Engine::Animator> _openRewrdScreenAnimator;
  Engine::ComponentHandle<Engine::Button> _openButton;
  Engine::ComponentHandle<Engine::Button> _closeButton;
  Engine::ComponentHandle<Engine::Image> _caseImage;
  std::vector<std::string> _caseSprites;
  std::vector<Engine::ComponentHandle<UI::BaseDataContainer>> _rewardViews;
  std::vector<std::shared_ptr<Rewards::ItemReward>> _rewards;
  Engine::SubscriptionToken _openToken, _closeToken;
  Engine::ScopedCancellation _enabled;
  bool _opened = false;
  bool _closing = false;
};

}  // namespace Implementations::Menus
