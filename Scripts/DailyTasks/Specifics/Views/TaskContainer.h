#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Core/Registered.h"
#include "Engine/Scene/ComponentHandle.h"
#include "UI/Specifics/Views/BaseDataContainer.h"

namespace Implementations::UI {
class Button;
}

namespace Implementations::DailyTasks {

class Task;

/// One task row: its child views show the task, "_taskRewardViews" show the task's reward,
/// and the optional claim and go-to buttons report presses with the bound task.
/// Content: the container's fields, "_taskRewardViews", "_taskClaimButton", "_goToButton".
class TaskContainer : public Engine::Registered<TaskContainer, UI::BaseDataContainer> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.DailyTasks.TaskContainer, Game";

  Engine::Event<const std::shared_ptr<Task>&> OnTaskClaimed;
  Engine::Event<const std::shared_ptr<Task>&> OnGoTo;

  /// Binds the child views to `data`, then, for a task, the reward views to its reward.
  void Initialize(std::shared_ptr<Fundamentals::IData> data) override;
  /// A claim press: raises `OnTaskClaimed` with the bound task (nothing without one).
  virtual void HandleClaimButtonClick();
  /// A go-to press: raises `OnGoTo` with the bound task (nothing without one).
  virtual void HandleGoToButtonClick();

  void SetButtons(Engine::ComponentHandle<UI::Button> claim, Engine::ComponentHandle<UI::Button> goTo) {
    _taskClaimButton = claim;
    _goToButton = goTo;
  }
  std::vector<Engine::ComponentHandle<UI::AbstractDataView>>& RewardViews() { return _taskRewardViews; }

  void OnEnable() override;
  void OnDisable() override;
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  std::vector<Engine::ComponentHandle<UI::AbstractDataView>> _taskRewardViews;
  Engine::ComponentHandle<UI::Button> _taskClaimButton;
  Engine::ComponentHandle<UI::Button> _goToButton;
  Engine::SubscriptionToken _claimToken;
  Engine::SubscriptionToken _goToToken;
};

}  // namespace Implementations::DailyTasks
