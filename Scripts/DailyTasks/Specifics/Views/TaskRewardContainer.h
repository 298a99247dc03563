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

class TaskReward;

/// One ladder rung: its child views show the rung, "_rewardViews" show the rung's reward,
/// and the optional claim button reports presses with the bound rung.
/// Content: the container's fields, "_rewardViews", "_rewardClaimButton".
class TaskRewardContainer : public Engine::Registered<TaskRewardContainer, UI::BaseDataContainer> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.DailyTasks.TaskRewardContainer, Game";

  Engine::Event<const std::shared_ptr<TaskReward>&> OnRewardClaimed;

  void Initialize(std::shared_ptr<Fundamentals::IData> data) override;
  /// A claim press: raises `OnRewardClaimed` with the bound rung (nothing without one).
  virtual void HandleClaimButtonClick();
  void SetClaimButton(Engine::ComponentHandle<UI::Button> button) { _rewardClaimButton = button; }

  void OnEnable() override;
  void OnDisable() override;
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  std::vector<Engine::ComponentHandle<UI::AbstractDataView>> _rewardViews;
  Engine::ComponentHandle<UI::Button> _rewardClaimButton;
  Engine::SubscriptionToken _claimToken;
};

}  // namespace Implementations::DailyTasks
